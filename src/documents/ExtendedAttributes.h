#pragma once
// Extended attributes (labels, tags, ACLs) that a replacing rename would drop.

namespace velmora {

// Copies every extended attribute of the file open as from to the file open
// as to. False when one could not be copied; true also when the file system
// keeps none.
bool CopyExtendedAttributes(int from, int to);

}  // namespace velmora
