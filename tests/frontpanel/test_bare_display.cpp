// The manager itself on an X server without a window manager (a kiosk, a
// bare display), against an agent that never answers: nothing activates its
// window there, and a close request comes as a window manager sends it.
#include "AgentProcess.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

class BareDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access(kXvfb, X_OK) != 0)
            GTEST_SKIP() << "needs Xvfb";
        for (int n = 90; n < 400 && display_ < 0; ++n)
            if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
                !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                display_ = n;
        ASSERT_GT(display_, 0);
        server_.start(kXvfb, {displayName(), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                      dir_.path() / "xvfb.log", "");
        ASSERT_TRUE(
            waitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(display_)); }, 10s))
            << server_.log();

        // The "agent": a socket that notes requests and answers none.
        agent_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(agent_, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
        socklen_t len = sizeof sa;
        ::getsockname(agent_, reinterpret_cast<sockaddr*>(&sa), &len);

        fs::create_directories(dir_.path() / "conf");
        std::ofstream(dir_.path() / "conf" / "127.0.0.1.cfg")
            << "[Program Information]\nAgentPort=" << ntohs(sa.sin_port)
            << "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=2\nSecurityLevel=0\n"
               "SecurityName=\nAuthProtocol=0\nPrivProtocol=0\nAuthPassword=\nPrivPassword=\n";
        std::ofstream(dir_.path() / "registry.ini")
            << "[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=" << (dir_.path() / "conf").string()
            << "/\n";
        // The manager keeps its own file in its working folder: the temporary one.
        const fs::path saved = fs::current_path();
        fs::current_path(dir_.path());
        manager_.start(KX_MANAGER_PROGRAM, {"/I127.0.0.1", "/Rtansel", "/Wgrovent", "/v1"},
                       dir_.path() / "manager.log", "",
                       {"DISPLAY=" + displayName(), "QT_QPA_PLATFORM=xcb",
                        "CRESTLINE_REGISTRY=" + (dir_.path() / "registry.ini").string(),
                        "XDG_STATE_HOME=" + (dir_.path() / "state").string()});
        fs::current_path(saved);
    }
    void TearDown() override {
        manager_.stop();
        if (agent_ >= 0)
            ::close(agent_);
    }

    std::string displayName() const { return ":" + std::to_string(display_); }

    // True once a request reached the agent within `limit`.
    bool requestCame(std::chrono::milliseconds limit) {
        pollfd p{agent_, POLLIN, 0};
        return ::poll(&p, 1, static_cast<int>(limit.count())) == 1;
    }

    // Sends the manager's main window (the one titled by the address) what a
    // window manager sends when its close button is pressed.
    bool sendCloseRequest() {
        xcb_connection_t* c = xcb_connect(displayName().c_str(), nullptr);
        if (xcb_connection_has_error(c))
            return false;
        const xcb_atom_t name = atom(c, "_NET_WM_NAME"), utf8 = atom(c, "UTF8_STRING");
        const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
        const xcb_atom_t deleteWindow = atom(c, "WM_DELETE_WINDOW");
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        bool sent = false;
        const xcb_window_t* windows = xcb_query_tree_children(tree);
        for (int i = 0; tree && i < xcb_query_tree_children_length(tree) && !sent; ++i) {
            xcb_get_property_reply_t* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, windows[i], name, utf8, 0, 64), nullptr);
            const std::string title =
                p ? std::string(static_cast<const char*>(xcb_get_property_value(p)),
                                static_cast<size_t>(xcb_get_property_value_length(p)))
                  : std::string();
            std::free(p);
            if (title.rfind("127.0.0.1", 0) != 0)
                continue;
            xcb_client_message_event_t e{};
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = windows[i];
            e.type = protocols;
            e.data.data32[0] = deleteWindow;
            e.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(c, 0, windows[i], XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&e));
            sent = true;
        }
        std::free(tree);
        // A round trip: the server has taken the event before we hang up.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
        return sent;
    }

    static constexpr const char* kXvfb = "/usr/bin/Xvfb";
    kxtest::TempDir dir_{"kx-bare-display"};
    int display_ = -1;
    int agent_ = -1;
    kxtest::AgentProcess server_;
    kxtest::AgentProcess manager_;
};

// No activation ever comes; discovery starts all the same (its first request
// is the unit table's walk, and nothing reads the device before it).
TEST_F(BareDisplay, DiscoveryStartsWithoutAWindowManager) {
    EXPECT_TRUE(requestCame(10s)) << "no request within 10 s\n" << manager_.log();
}

// A close request during discovery (each request here gives up after two
// seconds, the whole discovery after about fourteen) ends the program once
// the request under way has ended.
TEST_F(BareDisplay, CloseRequestDuringDiscoveryEndsItAfterTheRunningRequest) {
    ASSERT_TRUE(requestCame(10s)) << manager_.log();
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(sendCloseRequest());
    const auto sent = Clock::now();
    const auto exited = [&] {
        siginfo_t info{};
        // Not reaped here: stop() does that.
        return ::waitid(P_PID, static_cast<id_t>(manager_.pid()), &info,
                        WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == manager_.pid();
    };
    ASSERT_TRUE(waitFor(exited, 10s)) << "still running 10 s after the close request\n"
                                      << manager_.log();
    EXPECT_LT(Clock::now() - sent, 3s) << "discovery went on after the close";
}

} // namespace
