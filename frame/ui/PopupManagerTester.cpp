/*
 * Each task is a coroutine that sends the popup manager a fixed series of calls, with pauses so
 * that the result can be watched. StartTask finds a task by name in a table, and Start uses it to
 * run the first one. The tasks assume no particular starting state, so the popups and numbers they
 * produce depend on what is already open.
 */
#include "frame/ui/PopupManagerTester.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/TestDialogs.h"

namespace hexfeast {

namespace {

using D1 = TestDialog1;
using D2 = TestDialog2;

// Looked up afresh for each call, so no reference to a manager is held across a pause. Makes a
// manager if there is none.
PopupManager& M() {
    return *PopupManager::Instance();
}

// Null is a normal case here: a missing template or an empty list logs as "nothing".
std::string NameOf(const BasePopup* popup) {
    return popup ? popup->gameObject()->name() : std::string("nothing");
}

}  // namespace

void PopupManagerTester::Start() {
    StartTask("TestAdd");
}

// A new task needs a row in this table to be startable. The name is compared by content and also
// given to the coroutine.
bool PopupManagerTester::StartTask(const std::string& name) {
    static const std::pair<const char*, engine::Task (PopupManagerTester::*)()> kTasks[] = {
        {"TestAdd", &PopupManagerTester::TestAdd},
        {"TestDestroy", &PopupManagerTester::TestDestroy},
        {"TestQueue", &PopupManagerTester::TestQueue},
        {"TestSubPopup", &PopupManagerTester::TestSubPopup},
        {"TestSortOrder", &PopupManagerTester::TestSortOrder},
        {"FreeTest", &PopupManagerTester::FreeTest},
        {"FreeTest2", &PopupManagerTester::FreeTest2},
        {"FreeTest3", &PopupManagerTester::FreeTest3},
    };
    for (const auto& [taskName, task] : kTasks) {
        if (name != taskName) continue;
        StartCoroutine((this->*task)(), name);
        return true;
    }
    return false;
}

engine::WaitForSeconds PopupManagerTester::Pause() const {
    return engine::WaitForSeconds(m_waitTime);
}

// The calls follow each other within one frame, and a popup that is still fading out can remain
// the topmost. So `times` counts close calls, not popups closed.
void PopupManagerTester::DestroyToppest(int times) {
    for (int i = 0; i < times; ++i) M().DestroyToppestPopup();
}

engine::Task PopupManagerTester::TestAdd() {
    M().Add<D1>();
    co_await Pause();
    M().Add<D2>();
    co_await Pause();
    M().Add<D2>();
    co_await Pause();
}

engine::Task PopupManagerTester::TestDestroy() {
    M().Add<D1>();
    co_await Pause();
    M().Add<D1>();
    co_await Pause();
    M().Add<D2>();
    co_await Pause();
    DestroyToppest(3);
    co_await Pause();
}

engine::Task PopupManagerTester::TestQueue() {
    // On an empty list this Queue acts as Add and shows its dialog at once; the next three then go
    // to the queue of that listed dialog.
    engine::Log::Info("TestQueue: first Queue shows ", NameOf(M().Queue<D1>()));
    M().Queue<D1>();
    M().Queue<D2>();
    M().Queue<D2>();
    co_await Pause();
    DestroyToppest(4);
    co_await Pause();
}

engine::Task PopupManagerTester::TestSubPopup() {
    // Likewise becomes a listed popup when the list is empty, and then owns the sub-popups that
    // follow.
    engine::Log::Info("TestSubPopup: first AddSubPopup shows ", NameOf(M().AddSubPopup<D1>()));
    M().AddSubPopup<D1>();
    M().AddSubPopup<D2>();
    M().AddSubPopup<D2>();
    co_await Pause();
    DestroyToppest(4);
    co_await Pause();
}

engine::Task PopupManagerTester::TestSortOrder() {
    // From an empty list the first dialog gets 1000 and its first sub-popup 1001. The later Add
    // gets 1100 and its sub-popup 1101, because calls without an owner go to the newest listed
    // popup from then on.
    engine::Log::Info("TestSortOrder: first AddSubPopup shows ", NameOf(M().AddSubPopup<D1>()));
    M().AddSubPopup<D1>();
    M().Queue<D1>();
    M().AddSubPopup<D2>();
    M().Queue<D2>();
    M().Add<D1>();
    M().AddSubPopup<D2>();
    M().Queue<D2>();
    co_await Pause();
    DestroyToppest(6);
    co_await Pause();
}

engine::Task PopupManagerTester::FreeTest() {
    co_await engine::NextFrame();
    M().Add<D1>();
    M().AddSubPopup<D2>();
    M().Add<D2>();
    M().AddSubPopup<D1>();
    DestroyToppest(3);
    co_await Pause();
}

engine::Task PopupManagerTester::FreeTest2() {
    co_await engine::NextFrame();
    M().Add<D1>();
    M().AddSubPopup<D2>();
    M().Queue<D1>();
    M().Queue<D1>();
    // Queued popups are not shown yet, so the topmost here is the sub-popup added before them.
    engine::Log::Info("FreeTest2: topmost ", NameOf(M().GetToppestPopup()));
    M().Add<D2>();
    M().Queue<D1>();
    M().AddSubPopup<D1>();
    M().Queue<D2>();
    // Now the sub-popup of the second listed dialog, for the same reason.
    engine::Log::Info("FreeTest2: topmost ", NameOf(M().GetToppestPopup()));
    DestroyToppest(4);
    co_await Pause();
    M().DestroyAllPopup();
}

engine::Task PopupManagerTester::FreeTest3() {
    co_await engine::NextFrame();
    M().Add<D1>();
    M().Queue<D2>();
    M().Add<D2>();
    M().Queue<D1>();
    M().Queue<D1>();
    DestroyToppest(2);  // the same frame: both close the same popup
    co_await Pause();
    M().DestroyAllPopup();
    // Printed with no pause after the close calls, so dialogs still fading out may be in the
    // count.
    M().PrintPopupListCount();
}

}  // namespace hexfeast
