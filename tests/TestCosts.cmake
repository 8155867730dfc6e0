# Read by ctest after the test programs' lists (VELMORA_TEST_PROGRAMS names
# them): the long tests get a cost, about the seconds of processor time each
# takes, so that a run in a fresh build folder, which has no timings of its
# own yet, starts them first and leaves no long test running alone at the
# end. Once a run has timed them, ctest's own timings take over.
set(velmora_test_costs
  # every pairing of the cast, every whole story
  "^EveryPlayer1/Cast\\." 7
  "^EveryStoryRun\\." 5
  # the default set's stages, and runs over many files or sizes
  "^DefaultStagesTest\\." 4
  "^DefaultDataTest\\.(OnlyTheDefaultSetIsEverReplaced|TheBuildsSetIsWhatTheGeneratorWrites)$" 4
  "^SaveRace\\." 4
  "^Runs\\.TexturesOfAnySize" 4
  "^ReplayRecorderTest\\.FilesOverTheSizeLimit" 3
  # whole matches, story stages and replays of them; the computer's long runs
  "^[A-Za-z]+Match\\.|/ComputerMatch\\.|MatchReplay\\.|^EachDifficulty/|^Matches/|^Recordings/" 2
  "StoryRun\\.|/FirstStoryStage\\.|StoryOpponent\\.|/ReplayAfterPatternChange\\.|/ArcadeLadder\\." 2
  "Cpu\\.LongRuns" 2
  # scenes drawn frame after frame, long music, the default set read whole
  "^SelectRenderTest\\.|^LogoOpeningTest\\.|^BgmTest\\.StreamedMusic|^DefaultDataTest\\." 2
  "^HitBroadPhase\\.RecordedMatches" 2)

foreach(program IN LISTS VELMORA_TEST_PROGRAMS)
  foreach(test IN LISTS ${program}_TESTS)
    set(index 0)
    list(LENGTH velmora_test_costs count)
    while(index LESS count)
      list(GET velmora_test_costs ${index} pattern)
      math(EXPR next "${index} + 1")
      list(GET velmora_test_costs ${next} cost)
      if(test MATCHES "${pattern}")
        set_tests_properties("${test}" PROPERTIES COST ${cost})
        break()
      endif()
      math(EXPR index "${index} + 2")
    endwhile()
  endforeach()
endforeach()
