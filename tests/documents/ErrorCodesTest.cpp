/*
 * Two tables drive these tests: the text an IoError carries for its code, and the code IoCodeFor
 * picks from the failed step, its errno and whether the folder exists. The failure output names
 * the row at fault, and the loop goes on after it, because EXPECT checks do not end a test.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "documents/ErrnoCodes.h"
#include "documents/IoError.h"

namespace velmora {
namespace {

// A code without a text of its own shows its number: 105 gives "I/O error 105", although 101 and
// 106 have texts.
TEST(IoErrorTest, CarriesCodeAndExactMessage) {
  const struct {
    int code;
    const char* message;
  } cases[] = {
      {2, "File not found"},          {3, "Invalid filename"},
      {4, "Too many open files"},     {5, "File access denied"},
      {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"}, {105, "I/O error 105"},
      {29, "I/O error 29"},           {0, "I/O error 0"},
  };
  for (const auto& c : cases) {
    const IoError error(c.code);
    EXPECT_EQ(error.Code(), c.code);
    EXPECT_STREQ(error.what(), c.message) << c.code;
  }
}

// The errno alone does not settle the code: EIO gives 30 on a read, 29 on a write or close and 31
// on a create. ENOENT gives 2 for opening an existing file only while its folder exists.
TEST(ErrnoCodesTest, MapsByStep) {
  using S = FileStep;
  const struct {
    S step;
    int err;
    bool folderExists;
    int code;
  } cases[] = {
      {S::OpenExisting, ENOENT, true, 2},  // the file itself is missing
      {S::OpenExisting, ENOENT, false, 3}, // a folder on its path is missing
      {S::Create, ENOENT, true, 3},
      {S::Rename, ENOENT, true, 3},
      {S::OpenExisting, ENOTDIR, true, 3},
      {S::Create, ENAMETOOLONG, true, 3},
      {S::OpenExisting, ELOOP, true, 3},
      {S::OpenExisting, EACCES, true, 5},
      {S::Create, EPERM, true, 5},
      {S::Create, EROFS, true, 5},
      {S::OpenExisting, EISDIR, true, 5},
      {S::OpenExisting, ENXIO, true, 5},   // a socket, a FIFO without reader
      {S::OpenExisting, EMFILE, true, 4},
      {S::Create, ENFILE, true, 4},
      {S::Write, ENOSPC, true, 101},
      {S::Flush, EDQUOT, true, 101},
      {S::Write, EFBIG, true, 101},
      {S::Read, EIO, true, 30},
      {S::Write, EIO, true, 29},
      {S::Close, EIO, true, 29},
      {S::Write, EINVAL, true, 29},
      {S::Create, EIO, true, 31},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IoCodeFor(c.step, c.err, c.folderExists), c.code)
        << "step " << static_cast<int>(c.step) << " errno " << c.err;
}

}  // namespace
}  // namespace velmora
