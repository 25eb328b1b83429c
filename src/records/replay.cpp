/*
 * Clears the image on the copy alone; the source level keeps its thumbnail.
 */
#include "records/replay.h"

Replay::Replay(const ::CustomLevel* customLevel) {
  if (!customLevel) return;
  CustomLevel = customLevel->CopyCustomLevel();
  CustomLevel->Update(customLevel->Name, nullptr);
}
