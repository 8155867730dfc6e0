#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Message boxes of the layers ("DGraphics-Error", "DInput-Error", ...).
// Caption and text (code page 932) go to standard error, to the game's log
// and into a record that tests read; a real modal box appears only in an
// interactive run, on the main thread, and never once a termination request
// has come: that request also closes a box that is showing.
namespace platform {

struct ShownMessage {
  std::string caption;  // code page 932, as given
  std::string text;
  std::string subject;  // what it was about (MessageSubject), or empty
  // Appeared as a box, or would have in an interactive run: not held back by
  // a batch.
  bool boxed = false;
};

void ShowMessageBox(std::string_view caption, std::string_view text);

// One load that can fail item by item (a sound bank's slots, an image set's
// pictures) reports once: while a batch is open on a thread, only the first
// box of that thread appears as a box; the others go to standard error, the
// log and the record alone. Batches nest; the outermost one counts.
class MessageBoxBatch {
 public:
  MessageBoxBatch();
  ~MessageBoxBatch();
  MessageBoxBatch(const MessageBoxBatch&) = delete;
  MessageBoxBatch& operator=(const MessageBoxBatch&) = delete;
};

// What the boxes shown on this thread are about while it lives (a bank and
// its slot, a file): their lines on standard error and in the log end with
// " (subject)", so that a load failing item by item names each item. The box
// itself keeps its text. Subjects nest; the innermost one counts.
class MessageSubject {
 public:
  explicit MessageSubject(std::string subject);
  ~MessageSubject();
  MessageSubject(const MessageSubject&) = delete;
  MessageSubject& operator=(const MessageSubject&) = delete;

 private:
  std::string outer_;
};

// Where every box's line ("caption: text\r\n", code page 932) and every
// notice ("text\r\n") goes besides standard error: the game's log sets itself
// here. Null: nowhere.
using MessageLogWriter = void (*)(std::string_view line);
void SetMessageLogWriter(MessageLogWriter writer);

// A line of code page 932 text to standard error, in UTF-8.
void WriteStandardError(std::string_view text);
// What the platform must tell though no box shows it (the display gone): a
// line to standard error and, like a box's, to the game's log.
void WriteNotice(std::string_view text);

// The last boxes shown, oldest first: only the latest kKeptMessages are kept,
// so a long run does not gather every box it ever showed.
constexpr size_t kKeptMessages = 8;
std::vector<ShownMessage> ShownMessages();
void ClearShownMessages();
// How many of the boxes since the last clear were boxed (ShownMessage).
size_t BoxedMessageCount();

}  // namespace platform
