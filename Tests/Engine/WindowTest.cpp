/*
 * Runs a real window loop on SDL events and compares what the application hears with a list of
 * strings. run() stores a script, starts the window and blocks; launch() registers the fixture for
 * touches and keys and schedules the script for a frame. The script posts its events and a quit
 * event follows them, so the loop handles the whole script before it ends. Window coordinates
 * become world coordinates on the way: x is (x - 100) / 2, and y is 480 - y / 2, since the world
 * counts upwards.
 */
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/App/Application.h"
#include "Engine/App/Director.h"
#include "Engine/Backend/Window.h"
#include "Engine/Base/Format.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Support/EngineTest.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

void post(SDL_Event event) {
    // SDL copies the event into its queue, so the address of a parameter will do.
    SDL_PushEvent(&event);
}
void postWindowEvent(Uint8 what) {
    post({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}
void postButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    post({.button = {.type = type, .button = button, .x = x, .y = y}});
}
void postMotion(int x, int y) {
    post({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
}
void postKey(SDL_Keycode key, bool repeated = false) {
    post({.key = {.type = SDL_KEYDOWN, .repeat = repeated, .keysym = {.sym = key}}});
}

/// An application that notes all it hears.
class WindowLoop : public support::EngineTest,
                   Application,
                   TouchListener,
                   KeypadListener,
                   protected TextReceiver {
protected:
    /// Runs the window, with the world doubled in size between x 100 and 540, through the events that
    /// `script` posts.
    Events run(std::function<void()> script) {
        // Kept in a member because it runs later, from within the loop.
        script_ = std::move(script);
        Director::shared().setDesignSize({220, 480});
        EXPECT_TRUE(support::offscreenWindow().run(*this));
        return events_;
    }

private:
    bool launch() override {
        Stage::shared().touches().add(this, 0, true);
        Stage::shared().keypad().add(this);
        // Posted from a frame, so that the closing that follows proves frames to run.
        Stage::shared().scheduler().once(&timerOwner_, "script", 0, [this](float) {
            script_();
            // The queue keeps its order, so the quit comes after whatever the script has posted.
            post({.type = SDL_QUIT});
        });
        return true;
    }
    void enterBackground() override { events_.emplace_back("background"); }
    void enterForeground() override { events_.emplace_back("foreground"); }

    bool onTouchBegan(const Touch& touch) override {
        // Claims the touch; without that, its moves and its end would not come here.
        note("down", touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("move", touch); }
    void onTouchEnded(const Touch& touch) override { note("up", touch); }
    void onTouchCancelled(const Touch&) override { events_.emplace_back("cancel"); }
    void onBackKey() override { events_.emplace_back("back"); }

    void insertText(std::string_view text) override { events_.emplace_back(text); }
    void pressKey(EditKey key) override {
        events_.emplace_back("edit key");
        // Gives up the focus, so that a later Escape counts as the back key. Letting go of one's
        // own accord brings no "focus lost".
        if (key == EditKey::Escape) textInput::release(*this);
    }
    void focusLost() override { events_.emplace_back("focus lost"); }

    void note(const char* what, const Touch& touch) {
        events_.push_back(format("%s %d at %.0f, %.0f", what, touch.id, touch.location.x, touch.location.y));
    }

    Object timerOwner_;
    std::function<void()> script_;
    Events events_;
};

TEST_F(WindowLoop, TheLeftButtonTouchesInsideTheLetterbox) {
    const Events events = run([] {
        // Motion without a press, the right button, and a press at x 50, in the bar left of the
        // world, are not heard.
        postMotion(150, 150);
        postButton(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_BUTTON_RIGHT);
        postButton(SDL_MOUSEBUTTONDOWN, 50, 150);
        postButton(SDL_MOUSEBUTTONUP, 50, 150);
        postButton(SDL_MOUSEBUTTONDOWN, 200, 60);
        // A touch that began inside is followed into the bar: x 50 becomes (50 - 100) / 2 = -25.
        postMotion(50, 150);
        postButton(SDL_MOUSEBUTTONUP, 50, 150);
    });
    EXPECT_EQ(events, (Events{"down 0 at 50, 450", "move 0 at -25, 405", "up 0 at -25, 405"}));
}

TEST_F(WindowLoop, ATremorIsNoMoveUntilThePressHasReallyMoved) {
    const Events events = run([] {
        postButton(SDL_MOUSEBUTTONDOWN, 200, 150);
        // 204 and 196 are 4 pixels from the press and count as tremor. After 240 the press has
        // moved, so even 204, as near as before, is reported: (204 - 100) / 2 = 52.
        for (const int x : {204, 196, 240, 204})
            postMotion(x, 150);
    });
    EXPECT_EQ(events, (Events{"down 0 at 50, 405", "move 0 at 70, 405", "move 0 at 52, 405"}));
}

TEST_F(WindowLoop, MinimisingCancelsTouchesAndAlternatesWithComingBack) {
    const Events events = run([] {
        // Nothing was minimised yet, so this brings no "foreground"; likewise the second
        // minimising below brings no second "background".
        postWindowEvent(SDL_WINDOWEVENT_RESTORED);
        postButton(SDL_MOUSEBUTTONDOWN, 200, 150);
        postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // Not heard as the back key while the window is minimised.
        postKey(SDLK_ESCAPE);
        postWindowEvent(SDL_WINDOWEVENT_RESTORED);
        // The touch was cancelled by the minimising, so its release is not reported.
        postButton(SDL_MOUSEBUTTONUP, 200, 150);
    });
    EXPECT_EQ(events, (Events{"down 0 at 50, 405", "cancel", "background", "foreground"}));
}

TEST_F(WindowLoop, EscapeIsTheBackKeyUnlessTextIsBeingTyped) {
    const Events events = run([this] {
        textInput::focus(*this);
        post({.text = {SDL_TEXTINPUT, 0, 0, "ก"}});
        postKey(SDLK_ESCAPE);
        // A repeat of the held key, which must not turn into a back key just because the first
        // press ended the typing.
        postKey(SDLK_ESCAPE, true);
        postKey(SDLK_ESCAPE);
    });
    EXPECT_EQ(events, (Events{"ก", "edit key", "back"}));
}

}  // namespace
