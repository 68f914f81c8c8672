/*
 * Appends a run's input to a JSON list on disk while the run goes on. Starting opens the file,
 * writes the seed element and installs a frame observer, a pause listener, signal handlers and a
 * terminate handler. From then on the observer counts frames and writes one element for each edge
 * or move it finds. These callbacks share the globals below, and a descriptor of -1 tells them
 * that no record is open. The normal finish and the crash handlers end the list through the same
 * routine, which resets the descriptor so that a second call does nothing.
 */
#include "engine/backend/headless/RunRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>

#include "engine/core/Vector2.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

// Plain globals: the crash handlers read them.
int gFd = -1;
// Frames observed since the start, in a type that a signal handler can read whole.
volatile std::sig_atomic_t gFrame = 0;
bool gHeld = false;
Vector2 gLast{};
bool gBackground = false;
double gAwaySince = 0;  // steady seconds plus the clock's advance, when the run went away
std::terminate_handler gPreviousTerminate = nullptr;

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTERM, SIGINT};

// Time away: what passed for real (a minimised window) plus what a script only pretended.
double AwayClock() {
    using namespace std::chrono;
    // Only the difference of two readings means anything. The steady clock keeps that difference
    // right when the system time is changed.
    return duration<double>(steady_clock::now().time_since_epoch()).count() + Platform::clockAdvance();
}

void WriteAll(const char* data, size_t size) {
    // write may take only part of the data, so the loop carries on behind the bytes already taken.
    // An error ends it quietly.
    while (size > 0 && gFd >= 0) {
        const ssize_t n = ::write(gFd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void Line(const std::string& event) {
    // The comma leads because the seed element is already in the file, so after each whole line
    // only the closing bracket is needed for a valid list.
    const std::string text = ",\n{\"frame\": " + std::to_string(gFrame) + ", " + event + "}";
    WriteAll(text.data(), text.size());
}

std::string Point(Vector2 p) {
    char buf[64];
    // Nine significant digits are enough to read the same float back.
    std::snprintf(buf, sizeof buf, "[%.9g, %.9g]", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

// The list's end, written with nothing but write(2) so a signal handler may call it.
void CloseList(int frame) {
    if (gFd < 0) return;
    char digits[16];
    int n = 0;
    // Scripts count frames from 1, so an end before the first frame is written as frame 1.
    unsigned v = frame > 0 ? static_cast<unsigned>(frame) : 1u;
    // The digits come out last first: 305 is stored as 5, 0, 3 and copied backwards into the text
    // below.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 16);
    char text[64];
    int len = 0;
    for (const char* p = ",\n{\"frame\": "; *p; ++p) text[len++] = *p;
    while (n > 0) text[len++] = digits[--n];
    for (const char* p = ", \"quit\": true}\n]\n"; *p; ++p) text[len++] = *p;
    WriteAll(text, static_cast<size_t>(len));
    ::close(gFd);
    gFd = -1;
}

void OnFatalSignal(int sig) {
    CloseList(gFrame);
    // With the default action restored, the raised signal ends the process as it would have
    // without a recorder.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void OnTerminate() {
    CloseList(gFrame);
    // The list is closed by now, so the SIGABRT that follows finds no descriptor and writes no
    // second end.
    if (gPreviousTerminate) gPreviousTerminate();
    std::abort();
}

void OnFrame() {
    if (gFd < 0) return;
    // Counted before anything is written, so the first observed frame is 1.
    gFrame = gFrame + 1;
    const Vector2 p = Input::pointerPosition();
    if (Input::pointerDown()) {
        Line("\"press\": " + Point(p));
        gHeld = true;
    } else if (Input::pointerUp()) {
        Line("\"release\": " + Point(p));
        gHeld = false;
    } else if (p != gLast) {
        Line("\"move\": " + Point(p));
    }
    // Updated after a press or release too, so the next frame writes a move only if the pointer
    // has left that spot.
    gLast = p;
    if (Input::backKeyDown()) Line("\"keyDown\": \"back\"");
    if (Input::backKeyUp()) Line("\"keyUp\": \"back\"");
    for (int k = 0; k < Input::kKeyCount; ++k) {
        const auto key = static_cast<Input::Key>(k);
        const std::string name(Input::KeyName(key));
        if (Input::keyDown(key)) Line("\"keyDown\": \"" + name + "\"");
        if (Input::keyUp(key)) Line("\"keyUp\": \"" + name + "\"");
    }
}

}  // namespace

bool RunRecorder::Start(const std::string& path, std::uint32_t seed) {
    // A record still open is ended first, which takes its signal and terminate handlers out before
    // new ones go in.
    Finish(0);
    gFd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (gFd < 0) {
        Log::Error("Can't write the record " + path);
        return false;
    }
    gFrame = 0;
    gHeld = false;
    gLast = {};
    gBackground = false;
    const std::string head = "[{\"seed\": " + std::to_string(seed) + "}";
    WriteAll(head.data(), head.size());
    Input::SetFrameObserver(&OnFrame);
    // Time away is replayed as the seconds the calendar clock moved meanwhile.
    Platform::AddPauseListener([](bool paused) {
        // Finish leaves this listener registered, so it has to check for an open record itself.
        if (gFd < 0) return;
        if (paused) {
            gBackground = true;
            gAwaySince = AwayClock();
        } else if (gBackground) {
            gBackground = false;
            // Told in the frame the window came back; a script applies it before the next one.
            char away[32];
            // Parse refuses negative seconds, hence the floor of 0.
            std::snprintf(away, sizeof away, "%.3f", std::max(0.0, AwayClock() - gAwaySince));
            const std::string text =
                ",\n{\"frame\": " + std::to_string(gFrame + 1) + ", \"background\": " + away + "}";
            WriteAll(text.data(), text.size());
        }
    });
    // Signals someone else handles already (SDL turns an interrupt into a quit) stay theirs.
    for (int sig : kFatalSignals) {
        struct sigaction now {};
        if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) std::signal(sig, &OnFatalSignal);
    }
    gPreviousTerminate = std::set_terminate(&OnTerminate);
    return true;
}

void RunRecorder::Finish(int lastFrame) {
    if (gFd < 0) return;
    Input::SetFrameObserver(nullptr);
    for (int sig : kFatalSignals) {
        struct sigaction now {};
        // A handler that someone else installed during the run is left in place.
        if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler == &OnFatalSignal) std::signal(sig, SIG_DFL);
    }
    std::set_terminate(gPreviousTerminate);
    CloseList(lastFrame);
}

bool RunRecorder::recording() {
    return gFd >= 0;
}

}  // namespace engine
