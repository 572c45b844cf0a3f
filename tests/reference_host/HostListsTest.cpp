// The host's lists: the plug-in reads Items and Count in place, so they must be the real array
// after every Add and Delete; the object list must destroy what it deletes, once.
#include <gtest/gtest.h>

#include <vector>

#include "core/HostObjectList.h"
#include "core/HostPointerList.h"

namespace {

// Counts its destructions in a shared counter.
class TCountedObject final : public TObject {
public:
  // Deletes the object itself, so it may run only on objects made with new.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  explicit TCountedObject(int &Destroyed) : Destroyed_(Destroyed) {}
  ~TCountedObject() { ++Destroyed_; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "TCountedObject"; }

private:
  int &Destroyed_;
};

// Builds the copy from the public Items and Count alone, so a comparison with it fails on a wrong
// order, a leftover gap or a stale count.
std::vector<void *> ItemsOf(const THostList &List) {
  return std::vector<void *>(List.Items, List.Items + List.Count);
}

TEST(HostPointerList, AddKeepsItemsInPlaceAcrossGrowth) {
  hostcore::THostPointerList List;
  // Sized once, up front: the list holds addresses of these elements, which a later resize could
  // move.
  std::vector<int> Values(100);
  for (int Index = 0; Index < 100; ++Index) {
    EXPECT_EQ(List.Add(&Values[static_cast<size_t>(Index)]), Index);
    ASSERT_EQ(List.Count, Index + 1);
  }
  // A second pass after the last Add, because only then has every pointer been through all the
  // growth that followed it.
  for (int Index = 0; Index < 100; ++Index) {
    EXPECT_EQ(List.Items[Index], &Values[static_cast<size_t>(Index)]) << Index;
  }
}

TEST(HostPointerList, DeleteClosesTheGapAndLeavesItemsAlive) {
  int Destroyed = 0;
  // These live on the stack, so a list that called Destroy on one would delete memory that did not
  // come from new.
  TCountedObject A(Destroyed), B(Destroyed), C(Destroyed);
  hostcore::THostPointerList List;
  List.Add(&A);
  List.Add(&B);
  List.Add(&C);
  List.Delete(1);
  EXPECT_EQ(ItemsOf(List), (std::vector<void *>{&A, &C}));
  // Both indexes are just outside the range 0 to 1, and neither call may change the list.
  List.Delete(-1);
  List.Delete(2);
  EXPECT_EQ(List.Count, 2);
  EXPECT_EQ(Destroyed, 0);
}

TEST(HostObjectList, DeleteDestroysExactlyTheDeletedObject) {
  int Destroyed = 0;
  hostcore::THostObjectList List;
  auto *A = new TCountedObject(Destroyed);
  auto *B = new TCountedObject(Destroyed);
  auto *C = new TCountedObject(Destroyed);
  List.Add(A);
  List.Add(B);
  List.Add(C);
  List.Delete(1);
  EXPECT_EQ(Destroyed, 1);
  EXPECT_EQ(ItemsOf(List), (std::vector<void *>{A, C}));
  List.Delete(5);
  EXPECT_EQ(Destroyed, 1);
  List.Delete(0);
  EXPECT_EQ(Destroyed, 2);
  EXPECT_EQ(ItemsOf(List), (std::vector<void *>{C}));
}

TEST(HostObjectList, DestructionFreesWhatIsLeft) {
  int Destroyed = 0;
  {
    hostcore::THostObjectList List;
    for (int Index = 0; Index < 20; ++Index) List.Add(new TCountedObject(Destroyed));
    // Of 20 objects one goes here and 19 with the list. A total of 21 would mean a double
    // destruction, 19 a leak.
    List.Delete(3);
    EXPECT_EQ(Destroyed, 1);
  }
  EXPECT_EQ(Destroyed, 20);
}

// An object whose destructor reads the list it was in, as a plug-in object might.
class TListWatcher final : public TObject {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  TListWatcher(const THostList &List, int &CountSeen) : List_(List), CountSeen_(CountSeen) {}
  ~TListWatcher() {
    // Takes the count first; finding itself still listed then overrides it with -1.
    CountSeen_ = List_.Count;
    for (int32_t Index = 0; Index < List_.Count; ++Index) {
      if (List_.Items[Index] == this) CountSeen_ = -1;
    }
  }

private:
  const THostList &List_;
  int &CountSeen_;
};

TEST(HostObjectList, ObjectIsOutOfTheListWhenItsDestructorRuns) {
  // A value the watcher cannot produce, so it would show that the destructor never ran. A Count
  // lowered too late would give 2.
  int CountSeen = -2;
  hostcore::THostObjectList List;
  int Destroyed = 0;
  List.Add(new TCountedObject(Destroyed));
  List.Add(new TListWatcher(List, CountSeen));
  List.Delete(1);
  EXPECT_EQ(CountSeen, 1);
}

}  // namespace
