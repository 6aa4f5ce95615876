#pragma once

#include <cstddef>
#include <cstdint>

// The dialog kinds and masks as types, for the headers that keep or pass one and name no member: a file that names a
// kind (DialogKind::Secretary) includes "ui/dialog_kind.h", so that only those files are built again when a kind is
// added.
enum class DialogKind : int32_t;
enum class DialogMask : int32_t;

namespace dialog_kinds {

// How many kinds there are.
size_t Count();

}  // namespace dialog_kinds
