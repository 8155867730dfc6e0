/*
 * Reads and writes the ".pat" action tables and the effect pattern tables, which share one outer
 * layout: a table size, an entry count, then each entry as its number followed by its body. One
 * set of visitor templates gives the field order for both FileIn, which reads and bounds-checks,
 * and FileOut, which appends. File records are then decoded into runtime frames, with scaled
 * integers turned into floats. A failed read sticks in FileIn, so every later step sees it through
 * Ok().
 */
#include "battle/objects/PatternFile.h"

#include <limits>

#include "engine/data/Archive.h"
#include "platform/LittleEndian.h"

namespace {

// The layout of each record, written once for both directions: the reader
// fills the fields in file order, the writer appends them in the same order.

template <class IO, class Block>
void VisitBlock(IO& io, Block& b) {
  io(b.blend);
  io(b.unused);
  io(b.alpha);
  io(b.red);
  io(b.green);
  io(b.blue);
  io(b.scale);
  io(b.projectionX);
  io(b.projectionY);
  io(b.projectionFocal);
  io(b.rotationX);
  io(b.rotationY);
  io(b.rotationZ);
}

template <class IO, class Head>
void VisitHead(IO& io, Head& h) {
  io(h.image);
  io(h.x);
  io(h.y);
  io(h.duration);
  io(h.renderMode);
  // The block follows only when the mode just visited says so, so renderMode must stay before it
  // in the layout.
  if (h.renderMode == RENDER_MODE_BLOCK) VisitBlock(io, h.block);
}

template <class IO, class Box>
void VisitBox(IO& io, Box& box) {
  io(box.left);
  io(box.top);
  io(box.right);
  io(box.bottom);
}

template <class IO, class Frame>
void VisitPatternFrame(IO& io, Frame& f) {
  // Changing the order of these calls changes the file format for reading and writing at once.
  VisitHead(io, f.head);
  io(f.damage);
  io(f.comboScaleFactor);
  io(f.guardDamage);
  io(f.hitRecoveryLock);
  io(f.hitStopAttacker);
  io(f.hitStopDefender);
  io(f.guardStopAttacker);
  io(f.guardStopDefender);
  io(f.gaugeGainHit);
  io(f.gaugeGainGuard);
  io(f.airHitAction);
  io(f.groundHitAction);
  io(f.knockbackX);
  io(f.knockbackY);
  io(f.hitSound);
  io(f.hitSpark);
  io(f.hitLevel);
  io(f.stateFlags);
  io(f.attackFlags);
  VisitBox(io, f.bodyBox);
  io.Boxes(f.hurtBoxes);
  io.Boxes(f.attackBoxes);
}

constexpr uint32_t kBoxSize = 16;
// The shortest frames: a head without block; a ".pat" frame with its hit
// data and two empty box lists.
constexpr uint32_t kHeadSize = 9;
constexpr uint32_t kPatternFrameSize = kHeadSize + 66;
// Frame indices are 16-bit.
constexpr uint32_t kFrameLimit = std::numeric_limits<int16_t>::max();

class FileIn {
 public:
  explicit FileIn(std::span<const uint8_t> bytes) : reader_(bytes.data(), bytes.size()) {}

  template <class T>
  void operator()(T& value) {
    // Once a read fails the flag never resets, so a whole record can be read and checked once at
    // its end.
    if (!reader_.Read(value)) ok_ = false;
  }
  void Boxes(std::vector<HitBox>& boxes) {
    uint32_t count = 0;
    (*this)(count);
    // Dividing the bytes left avoids overflow in count * 16. For example, with 40 bytes left, 40 /
    // 16 = 2, so a count of 3 fails before anything is allocated.
    if (!ok_ || count > reader_.Remaining() / kBoxSize) {
      ok_ = false;
      return;
    }
    boxes.resize(count);
    for (HitBox& box : boxes) VisitBox(*this, box);
  }
  // A count of records of at least `recordSize` bytes each; one that the
  // bytes left cannot hold, or above `limit`, fails the read.
  uint32_t Count(uint32_t recordSize, uint32_t limit) {
    uint32_t count = 0;
    (*this)(count);
    // With 100 bytes left and a record size of 9, 100 / 9 = 11, so a count of 12 fails. The
    // records are then known to fit before any resize.
    if (count > limit || count > reader_.Remaining() / recordSize) ok_ = false;
    // On failure the caller gets 0, so a resize driven by this value stays empty.
    return ok_ ? count : 0;
  }
  bool Ok() const { return ok_; }

 private:
  FieldReader reader_;
  bool ok_ = true;
};

class FileOut {
 public:
  template <class T>
  void operator()(const T& value) {
    writer_.Write(value);
  }
  void Boxes(const std::vector<HitBox>& boxes) {
    writer_.Write(static_cast<uint32_t>(boxes.size()));
    for (const HitBox& box : boxes) VisitBox(*this, box);
  }
  std::vector<uint8_t> Bytes() const { return writer_.Bytes(); }

 private:
  FieldWriter writer_;
};

// The divisions are multiplications by float constants, as the game has
// always read these numbers.
float Hundredths(int16_t value) { return static_cast<float>(value) * 0.01f; }
// For example, a stored 1250 becomes 1.25f, and Hundredths turns 250 into 2.5f.
float Thousandths(int16_t value) { return static_cast<float>(value) * 0.001f; }

void DecodeHead(const FileFrameHead& h, AnimationFrame* f) {
  f->image = static_cast<int16_t>(h.image);
  f->x = h.x;
  f->y = h.y;
  f->duration = static_cast<int16_t>(h.duration);
  switch (h.renderMode) {
    case RENDER_MODE_PLAIN:
      f->doubleSize = 0;
      break;
    case RENDER_MODE_BLOCK: {
      RenderBlock* rb = f->CreateRenderBlock();
      rb->blend = h.block.blend;
      rb->alpha = h.block.alpha;
      rb->red = h.block.red;
      rb->green = h.block.green;
      rb->blue = h.block.blue;
      // The one stored scale applies to all three axes; for example, 150 becomes 1.5 on x, y and
      // z.
      rb->scaleX = rb->scaleY = rb->scaleZ = Hundredths(h.block.scale);
      rb->projectionX = h.block.projectionX;
      rb->projectionY = h.block.projectionY;
      rb->projectionFocal = h.block.projectionFocal;
      rb->rotationX = h.block.rotationX;
      rb->rotationY = h.block.rotationY;
      rb->rotationZ = h.block.rotationZ;
      break;
    }
    default:  // mode 0 and unknown modes: the new frame's doubling
      f->doubleSize = 1;
      break;
  }
}

void DecodePatternFrame(const PatternFileFrame& r, PatternFrame* f) {
  DecodeHead(r.head, f);
  f->damage = r.damage;
  f->comboScaleFactor = Thousandths(r.comboScaleFactor);
  f->guardDamage = r.guardDamage;
  f->hitRecoveryLock = r.hitRecoveryLock;
  f->hitStopAttacker = r.hitStopAttacker;
  f->hitStopDefender = r.hitStopDefender;
  f->guardStopAttacker = r.guardStopAttacker;
  f->guardStopDefender = r.guardStopDefender;
  f->gaugeGainHit = r.gaugeGainHit;
  f->gaugeGainGuard = r.gaugeGainGuard;
  f->airHitAction = r.airHitAction;
  f->groundHitAction = r.groundHitAction;
  f->knockbackX = Hundredths(r.knockbackX);
  f->knockbackY = Hundredths(r.knockbackY);
  f->hitSound = r.hitSound;
  f->hitSpark = r.hitSpark;
  f->hitLevel = r.hitLevel;
  f->stateFlags = r.stateFlags;
  f->attackFlags = r.attackFlags;
  f->bodyBox = r.bodyBox;
  f->hurtBoxes = r.hurtBoxes;
  f->attackBoxes = r.attackBoxes;
}

// The frames of one entry of either format; null unless read whole.
struct PatternFormat {
  using Entry = PatternAction;

  static std::unique_ptr<Entry> Read(FileIn& in) {
    uint16_t moveLevel = 0, cancelLevel = 0;
    // Both levels are stored unsigned and cast to int16_t, so a stored 65535 becomes -1.
    in(moveLevel);
    in(cancelLevel);
    // The minimum frame size bounds the count before the resize; larger frames with boxes are
    // caught by the per-frame Ok check.
    uint32_t frameCount = in.Count(kPatternFrameSize, kFrameLimit);
    if (!in.Ok()) return nullptr;
    auto action = std::make_unique<PatternAction>();
    action->moveLevel = static_cast<int16_t>(moveLevel);
    action->cancelLevel = static_cast<int16_t>(cancelLevel);
    action->frames.resize(frameCount);
    for (PatternFrame& frame : action->frames) {
      PatternFileFrame record;
      VisitPatternFrame(in, record);
      // One cut frame drops the whole action; the frames decoded so far go with it.
      if (!in.Ok()) return nullptr;
      DecodePatternFrame(record, &frame);
    }
    return action;
  }
};

struct EffectFormat {
  using Entry = EffectPattern;

  static std::unique_ptr<Entry> Read(FileIn& in) {
    // Effect frames are bare heads, so the count is checked against the head size alone.
    uint32_t frameCount = in.Count(kHeadSize, kFrameLimit);
    if (!in.Ok()) return nullptr;
    auto pattern = std::make_unique<EffectPattern>();
    pattern->frames.resize(frameCount);
    for (AnimationFrame& frame : pattern->frames) {
      FileFrameHead record;
      VisitHead(in, record);
      if (!in.Ok()) return nullptr;
      DecodeHead(record, &frame);
    }
    return pattern;
  }
};

template <class Format>
bool ReadTable(std::span<const uint8_t> bytes, std::vector<std::unique_ptr<typename Format::Entry>>* table) {
  // The table is emptied first, so a failed read leaves only the entries stored before the
  // failure.
  table->clear();
  FileIn in(bytes);
  uint32_t tableSize = 0;
  in(tableSize);
  // The size is bounded before the resize, so a corrupt size cannot force a huge allocation.
  if (!in.Ok() || tableSize > kPatternTableLimit) return false;
  table->resize(tableSize);
  uint32_t entryCount = 0;
  in(entryCount);
  // A count larger than the entries present ends at the first cut entry.
  bool stored = true;
  for (uint32_t i = 0; i < entryCount && in.Ok(); ++i) {
    uint32_t number = 0;
    in(number);
    std::unique_ptr<typename Format::Entry> entry = Format::Read(in);
    if (!entry) break;
    // The entry was still parsed, so the reader stays at the start of the next entry. The
    // out-of-range entry is dropped, and the whole read reports false.
    if (number >= tableSize) {
      stored = false;
      continue;
    }
    // A number defined again gets the later definition, built afresh.
    (*table)[number] = std::move(entry);
  }
  return in.Ok() && stored;
}

std::vector<uint8_t> ReadEntry(const char* path, const char* mountName, bool* found) {
  *found = false;
  Archive* archive = ArchiveRegistry::Find(mountName);
  if (!archive) return {};
  uint32_t size = 0;
  EntryReader entry = archive->OpenEntryWithSize(path, &size);
  if (!entry) return {};
  *found = true;
  // The archive's index reader keeps every entry inside its file, so the
  // size is no larger than the file on disk.
  std::vector<uint8_t> bytes(size);
  // The vector is trimmed to the bytes actually delivered; a short read shows up later as a failed
  // parse.
  bytes.resize(entry.Read(bytes.data(), size));
  return bytes;
}

}  // namespace

bool ReadPatternFile(std::span<const uint8_t> bytes, PatternTable* table) {
  return ReadTable<PatternFormat>(bytes, table);
}

bool ReadEffectPatternFile(std::span<const uint8_t> bytes, EffectPatternTable* table) {
  return ReadTable<EffectFormat>(bytes, table);
}

bool LoadPatternFile(const char* path, const char* mountName, PatternTable* table) {
  bool found = false;
  std::vector<uint8_t> bytes = ReadEntry(path, mountName, &found);
  // The result is whether the entry exists, not whether it parsed. A bad file still returns true,
  // with the table empty or partly filled.
  if (found) ReadPatternFile(bytes, table);
  return found;
}

bool LoadEffectPatternFile(const char* path, const char* mountName, EffectPatternTable* table) {
  bool found = false;
  std::vector<uint8_t> bytes = ReadEntry(path, mountName, &found);
  if (found) ReadEffectPatternFile(bytes, table);
  return found;
}

std::vector<uint8_t> WritePatternFile(uint32_t tableSize, const std::vector<PatternFileAction>& actions) {
  FileOut out;
  // The size is written as given; numbers at or above it are kept in the output and dropped by the
  // reader, which then reports false.
  out(tableSize);
  out(static_cast<uint32_t>(actions.size()));
  for (const PatternFileAction& action : actions) {
    // The same order ReadTable and PatternFormat::Read expect: number, the two levels, frame
    // count, then the frames.
    out(action.number);
    out(action.moveLevel);
    out(action.cancelLevel);
    out(static_cast<uint32_t>(action.frames.size()));
    for (const PatternFileFrame& frame : action.frames) VisitPatternFrame(out, frame);
  }
  return out.Bytes();
}

std::vector<uint8_t> WriteEffectPatternFile(uint32_t tableSize,
                                            const std::vector<EffectFilePattern>& patterns) {
  FileOut out;
  out(tableSize);
  out(static_cast<uint32_t>(patterns.size()));
  for (const EffectFilePattern& pattern : patterns) {
    // Each pattern is its id, a frame count, then the bare heads that EffectFormat::Read reads
    // back.
    out(pattern.id);
    out(static_cast<uint32_t>(pattern.frames.size()));
    for (const FileFrameHead& frame : pattern.frames) VisitHead(out, frame);
  }
  return out.Bytes();
}
