#include "host/library_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_class_library.h"

namespace dunmoral::host {
namespace {

int gClassEntries = 0;
int gFactoryEntries = 0;
void* const kModule = &gClassEntries;

class LibraryHooks : public testing::Test {
protected:
    void SetUp() override { fake::Reset(); }
    static fake::ClassLibrary& Library() { return fake::Instance(); }
    static std::vector<std::string> Operations() {
        std::vector<std::string> names;
        for (const fake::Call& call : Library().calls) names.push_back(call.operation);
        return names;
    }
};

using Names = std::vector<std::string>;
const std::string kAllocate = "allocate " + std::to_string(sizeof(LibraryRegistration));

TEST_F(LibraryHooks, AttachSavesTheListsThenRegistersTheModule) {
    Library().state.classListHead = &gClassEntries;
    Library().state.factoryListHead = &gFactoryEntries;

    ASSERT_EQ(RawLibraryMain(kModule, kProcessAttach, nullptr), 1);
    EXPECT_EQ(Library().state.initialClassList, &gClassEntries);
    EXPECT_EQ(Library().state.classListHead, nullptr);
    EXPECT_EQ(Library().state.initialFactoryList, &gFactoryEntries);
    EXPECT_EQ(Library().state.factoryListHead, nullptr);

    ASSERT_EQ(LibraryMain(kModule, kProcessAttach, nullptr), 1);
    EXPECT_EQ(Operations(), (Names{"current module state", "initialise", kAllocate, "construct"}));
    const fake::Call& init = Library().calls[1];
    EXPECT_EQ(init.record, ModuleExtensionRecord());
    EXPECT_EQ(init.object, kModule);
    const fake::Call& construct = Library().calls[3];
    EXPECT_EQ(construct.object, Library().storage);
    EXPECT_EQ(construct.record, ModuleExtensionRecord());
    EXPECT_FALSE(construct.flag) << "registered as a system library";
}

TEST_F(LibraryHooks, FailedInitialisationFailsTheAttachAndUndoesNothing) {
    Library().initialisationSucceeds = false;
    EXPECT_EQ(LibraryMain(kModule, kProcessAttach, nullptr), 0);
    EXPECT_EQ(Operations(), (Names{"initialise"}));
}

TEST_F(LibraryHooks, FailedAllocationSkipsConstructionAndStillAttaches) {
    Library().allocationSucceeds = false;
    EXPECT_EQ(LibraryMain(kModule, kProcessAttach, nullptr), 1);
    EXPECT_EQ(Operations(), (Names{"initialise", kAllocate}));
}

TEST_F(LibraryHooks, DetachTerminatesOnlyThisModule) {
    EXPECT_EQ(LibraryMain(kModule, kProcessDetach, nullptr), 1);
    EXPECT_EQ(RawLibraryMain(kModule, kProcessDetach, nullptr), 1);
    ASSERT_EQ(Operations(), (Names{"terminate"}));
    EXPECT_EQ(Library().calls[0].record, ModuleExtensionRecord());
    EXPECT_FALSE(Library().calls[0].flag) << "terminated every library";
}

TEST_F(LibraryHooks, ThreadNotificationsTouchNothing) {
    for (const std::uint32_t reason : {kThreadAttach, kThreadDetach}) {
        EXPECT_EQ(LibraryMain(kModule, reason, nullptr), 1);
    }
    EXPECT_TRUE(Library().calls.empty());
}

// The entry, with a runtime step that stands for static initialisation and
// clean-up and calls LibraryMain, as a C runtime calls DllMain.
std::vector<std::string> gSteps;

int RecordingRuntime(ModuleHandle module, std::uint32_t reason, void* reserved) {
    gSteps.push_back("runtime " + std::to_string(reason));
    return LibraryMain(module, reason, reserved);
}

TEST_F(LibraryHooks, EntryRunsTheRawHookOutsideTheRuntime) {
    gSteps.clear();
    EXPECT_EQ(LoaderEntry(kModule, kProcessAttach, nullptr, RecordingRuntime), 1);
    EXPECT_EQ(gSteps, (Names{"runtime 1"}));
    EXPECT_EQ(Operations(), (Names{"current module state", "initialise", kAllocate, "construct"}))
        << "RawLibraryMain runs first";

    for (const std::uint32_t reason : {kThreadAttach, kThreadDetach, kProcessDetach}) {
        EXPECT_EQ(LoaderEntry(kModule, reason, nullptr, RecordingRuntime), 1);
    }
    EXPECT_EQ(gSteps, (Names{"runtime 1", "runtime 2", "runtime 3", "runtime 0"}));
    EXPECT_EQ(Operations().back(), "terminate");
}

TEST_F(LibraryHooks, EntryReportsAFailedAttach) {
    Library().initialisationSucceeds = false;
    EXPECT_EQ(LoaderEntry(kModule, kProcessAttach, nullptr, RecordingRuntime), 0);
}

}  // namespace
}  // namespace dunmoral::host
