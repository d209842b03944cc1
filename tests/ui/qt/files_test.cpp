/*
 * Checks that replaceFile either puts the new content in place or names the reason it could not,
 * leaving the earlier file as it was, and that documentPath chooses the right folder. Each test
 * has a scratch folder with one file in it. The size limit, the user ids and HOME belong to the
 * whole process, so the tests that change them set them back.
 */
#include "support/scratch_folder.h"
#include "ui/qt/files.h"

#include <QByteArray>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using ui::FileError;
using ui::qt::replaceFile;

namespace {

struct Files : testing::Test {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the test begins.
    Files() { std::ofstream(sheet) << "earlier"; }

    void expectNothingChanged() const {
        EXPECT_EQ(support::readFile(sheet), "earlier");
        // A count of one also shows that no half-written helper file is left beside the sheet.
        EXPECT_EQ(folder.entryCount(), 1);
    }

    support::ScratchFolder folder;
    std::string sheet = folder / "è 😀 \"$(x)\".doc";
};

TEST_F(Files, AFileOfAnyNameIsReplaced) {
    EXPECT_EQ(replaceFile(sheet, "new"), std::nullopt);
    EXPECT_EQ(support::readFile(sheet), "new");
    EXPECT_EQ(folder.entryCount(), 1);
}

TEST_F(Files, ABadPathIsToldApartAndLeavesNothingBehind) {
    EXPECT_EQ(replaceFile("", "new"), FileError::EmptyPath);
    EXPECT_EQ(replaceFile(folder / "missing/a.doc", "new"), FileError::MissingFolder);
    EXPECT_EQ(replaceFile(folder / "missing/", "new"), FileError::MissingFolder);
    // Here a file stands where the path needs a folder, which counts as a missing one.
    EXPECT_EQ(replaceFile(sheet + "/a.doc", "new"), FileError::MissingFolder);
    EXPECT_EQ(replaceFile(folder.path(), "new"), FileError::IsFolder);
    EXPECT_EQ(replaceFile(folder / std::string(300, 'a'), "new"), FileError::InvalidName);
    expectNothingChanged();

    // Made only after the check above, since the pipe is a second entry in the folder.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(replaceFile(folder / "pipe", "new"), FileError::NotAFile);
}

TEST_F(Files, AFullDiskLeavesTheEarlierFileIntact) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 100 bytes against the 4000 written; with the hard one
    // untouched, it can be raised again without privileges.
    const rlimit tiny{100, limit.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const auto error = replaceFile(sheet, std::string(4000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, FileError::NoSpace);
    expectNothingChanged();
}

TEST_F(Files, NoPermissionLeavesTheEarlierFileIntact) {
    chmod(sheet.c_str(), 0444);
    chmod(folder.path().c_str(), 0555);
    // Nothing is forbidden to root, so root writes as nobody.
    const uid_t user = getuid();
    const uid_t writer = user == 0 ? 65534 : user;
    // The saved id stays the original user, which is what permits the switch back below.
    ASSERT_EQ(setresuid(writer, writer, user), 0);
    const auto overExisting = replaceFile(sheet, "new");
    const auto newFile = replaceFile(folder / "new.doc", "new");
    ASSERT_EQ(setresuid(user, user, user), 0);
    // Without write permission on the folder its entries could not be removed afterwards.
    chmod(folder.path().c_str(), 0700);

    EXPECT_EQ(overExisting, FileError::NoPermission);
    EXPECT_EQ(newFile, FileError::NoPermission);
    expectNothingChanged();
}

TEST_F(Files, TheDefaultPathIsInDocumentsOrElseAtHome) {
    const std::string home = qgetenv("HOME").toStdString();
    qputenv("HOME", folder.path().c_str());
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ui::qt::documentPath("a.doc"), folder / "a.doc");
    std::filesystem::create_directory(folder / "Documents");
    EXPECT_EQ(ui::qt::documentPath("a.doc"), folder / "Documents/a.doc");
    qputenv("HOME", home.c_str());
}

} // namespace
