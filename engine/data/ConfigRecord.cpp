/*
 * Converts the settings file to and from a ConfigRecord. Reading fills a fixed buffer and walks it
 * with a FieldReader, while writing appends the same fields to a FieldWriter and passes its bytes
 * to an atomic file write. Both directions list the fields in the same order, so they must change
 * together.
 */
#include "engine/data/ConfigRecord.h"

#include <memory>

#include "platform/LittleEndian.h"
#include "platform/Files.h"

namespace {

void ReadAssignment(FieldReader& reader, ControllerAssignment& a) {
  reader.Read(a.device);
  reader.ReadArray(a.reserved);
  // The nine codes are read in this fixed order, and WriteAssignment must list them the same way,
  // or saved keys come back swapped.
  for (uint32_t* code : {&a.codeLeft, &a.codeRight, &a.codeUp, &a.codeDown, &a.codeA, &a.codeB,
                         &a.codeC, &a.codeD, &a.codePause})
    reader.Read(*code);
}

void WriteAssignment(FieldWriter& writer, const ControllerAssignment& a) {
  writer.Write(a.device);
  writer.WriteArray(a.reserved);
  for (uint32_t code : {a.codeLeft, a.codeRight, a.codeUp, a.codeDown, a.codeA, a.codeB, a.codeC,
                        a.codeD, a.codePause})
    writer.Write(code);
}

}  // namespace

bool ReadConfigRecord(const char* path, ConfigRecord& record) {
  auto file = platform::File::Open(path, platform::OpenMode::ReadExisting);
  if (!file) return false;
  // The buffer is exactly the record size, so bytes past the 90th are never read.
  uint8_t bytes[kConfigRecordSize];
  // A short file makes got smaller than the buffer, and the reader is bounded by got.
  size_t got = file->Read(bytes, sizeof(bytes));
  FieldReader reader(bytes, got);
  ReadAssignment(reader, record.assignment[0]);
  ReadAssignment(reader, record.assignment[1]);
  for (uint8_t* option : {&record.fullBackgrounds, &record.transitionKinds, &record.fullFrameRate,
                          &record.fullScreen, &record.resizeTextures, &record.color16,
                          &record.difficulty, &record.showJuggleMeter, &record.bgmVolume,
                          &record.seVolume})
    reader.Read(*option);
  return true;
}

bool WriteConfigRecord(const char* path, const ConfigRecord& record) {
  FieldWriter writer;
  WriteAssignment(writer, record.assignment[0]);
  WriteAssignment(writer, record.assignment[1]);
  for (uint8_t option : {record.fullBackgrounds, record.transitionKinds, record.fullFrameRate,
                         record.fullScreen, record.resizeTextures, record.color16,
                         record.difficulty, record.showJuggleMeter, record.bgmVolume,
                         record.seVolume})
    writer.Write(option);
  // The file length is whatever the writer produced.
  return platform::WriteFileAtomic(path, writer.Bytes().data(), writer.Bytes().size());
}
