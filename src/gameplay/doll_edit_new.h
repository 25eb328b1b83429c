#pragma once
// Where a doll's head sits (Doll::SetHead): the head variants of the doll templates, from the
// shortest neck to the longest.
enum class DollEditNew {
  Doll1 = 0,
  Doll2 = 1,
  Doll3 = 2,
};
