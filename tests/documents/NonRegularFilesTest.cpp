// A FIFO, a socket or a device in place of a document, comment or start file
// is a file that does not open: at once, never blocking the caller.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "documents/CommentFile.h"
#include "documents/Document.h"
#include "documents/IoError.h"
#include "documents/StartFile.h"

namespace velmora {
namespace {

// A listening Unix socket at path, closed with the object.
class Socket {
 public:
  explicit Socket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and its last byte is never written, so the path stays terminated;
    // a path too long for sun_path is cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             ::listen(fd_, 1) == 0;
  }
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

class NonRegularFilesTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test passes for want of its FIFO
  // or socket.
  void SetUp() override {
    ASSERT_EQ(::mkfifo(Fifo().c_str(), 0666), 0);
    ASSERT_TRUE(socket_.Bound());
  }
  std::string Fifo() const { return folder_ / "fifo"; }
  // The device joins the list only where the user may read and write it, so the tests also run
  // where it is absent or closed to them.
  std::vector<std::string> Specials() const {
    std::vector<std::string> paths = {Fifo(), folder_ / "socket"};
    if (::access("/dev/zero", R_OK | W_OK) == 0) paths.push_back("/dev/zero");
    return paths;
  }
  test::ScratchFolder folder_;
  // Must stay declared after folder_, whose path its initialiser uses; in the reverse order of
  // destruction the socket is also closed before folder_ goes.
  Socket socket_{folder_ / "socket"};
  RecordBuffer buffer_;
};

// The same failure shows in a different way at each reader: false from a Tested read, code 5 from
// a Strict one, no value from LoadComment, and false from ReadStartFile with the caller's text
// left as it was.
TEST_F(NonRegularFilesTest, ReadingFailsAtOnceAsAnOpenFailure) {
  for (const std::string& path : Specials()) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(ReadDocument(path, buffer_, OpenStyle::Tested));
    EXPECT_EQ(test::CodeOf([&] { ReadDocument(path, buffer_, OpenStyle::Strict); }), 5);
    EXPECT_EQ(LoadComment(path), std::nullopt);
    std::string startText = "kept";
    EXPECT_FALSE(ReadStartFile(path, startText));
    EXPECT_EQ(startText, "kept");
  }
}

TEST_F(NonRegularFilesTest, WritingIsRefusedAndTouchesNothing) {
  TaonState state;
  state.TaonCount = 60;
  for (const std::string& path : Specials()) {
    SCOPED_TRACE(path);
    EXPECT_EQ(test::CodeOf([&] { WriteDocument(path, state, buffer_); }), 5);
    EXPECT_EQ(test::CodeOf([&] { SaveComment(path, "text"); }), 5);
    std::string startText;
    EXPECT_EQ(test::CodeOf([&] { WriteStartFile(path, "/d/cube.velm", startText, CreateFailure::Strict); }), 5);
  }
  // The exact listing shows that no refused write left an additional file in the folder or removed
  // the FIFO or socket.
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"fifo", "socket"}));
}

}  // namespace
}  // namespace velmora
