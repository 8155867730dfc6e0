#pragma once
#include <string>
#include <vector>

#include "support/StorySceneFixture.h"

// What tovan's story course (fighters/tovan/TovanStoryCourse.h) leaves on
// the story scene fixture, stage by stage; every class that runs the course
// is checked against it.
namespace tovantest {

// Each battle stage set up from a screen faded to 77.
inline const testsupport::StoryStageSetUp kCourseSetUps[] = {
    {1, 0, 1, 50000, 120, 0, 1280, 3, 255},      {2, 10, 13, 100000, 120, 0, 1280, 3, 255},
    {3, 20, 0, 200000, 120, 0, 1280, 5, 255},    {4, 30, 6, 400000, 120, 0, 1280, 5, 255},
    {5, 40, 6, 600000, 120, 0, 1280, 6, 255},    {6, 50, 20, 800000, 120, 0, 1280, 7, 255},
    {7, 60, 9, 1000000, 320, 480, 800, 8, 77},
};

// The run from the first stage, every fight won, and the blocks of the last
// ending.
inline const std::vector<std::string> kBothOut = {"self out", "opponent out"};
inline const testsupport::StoryStageRun kCourseRun[] = {
    {1, {100, 0, 1}, {2}, kBothOut, {"self in 2 speaking", "opponent in 8"}, {}, 2, 10},
    {2, {101, 3, 4}, {5}, kBothOut, {"self in 4 speaking", "opponent in 8"}, {}, 3, 20},
    {3, {102, 6, 7}, {8}, kBothOut, {"self in 2 speaking", "opponent in 8"}, {}, 4, 30},
    {4, {103, 9, 10, 11}, {12}, {"self out", "opponent out", "self out", "opponent out"},
     {"self in 2 speaking", "opponent in 8"}, {12}, 5, 40},
    {5, {104, 13, 14}, {15}, {"opponent out", "self out", "opponent out"}, {"self in 1", "opponent in 8 speaking"},
     {}, 6, 50},
    {6, {105, 16, 17}, {18}, {"self out", "self out", "opponent out"}, {"self in 4", "opponent in 8 speaking"},
     {8}, 7, 60},
    {7, {106, 19}, {}, kBothOut, {}, {}, 10, 64},
};
inline const std::vector<int16_t> kCourseLastEnding = {109, 22, 23, 24};

// The fifth and sixth stages won with a continue spent end the run early.
inline const testsupport::ContinueEnding kCourseContinueEndings[] = {
    {5, 2, 121, 8, 70, {}, {}, {107, 20}},
    {6, 0, 121, 9, 80, {}, {}, {108, 21}},
    {5, 3, 33, 6, 50, {15}, {"self in 1", "opponent in 8 speaking"}, {}},
    {6, 3, 33, 7, 60, {18}, {"self in 4", "opponent in 8 speaking"}, {}},
};

}  // namespace tovantest
