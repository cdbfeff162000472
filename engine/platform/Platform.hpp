#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What the share facility did with a picture that is already saved, and with its text.
enum class ShareOutcome {
    Saved,               ///< the picture stays where it was saved; nothing else was done
    SavedAndTextCopied,  ///< also the text went to the clipboard (the desktop)
    Downloaded,          ///< the browser offered it as a download, under the file's own name
    Handed,              ///< the device's share sheet took both (a phone or a browser)
};

/// What the game asks of the device beyond drawing and sound. Implementations: the SDL desktop one and
/// a recording one for tests.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    /// False where the game cannot end itself (a page in a browser stays open): no Quit is offered there.
    virtual bool CanQuit() const { return true; }
    /// Opens a web address in the system browser.
    virtual void OpenAddress(const std::string& address) = 0;
    /// Where each address that OpenAddress asked for lies, whose page no browser could show, since the
    /// last call, oldest first: the page's file for the game's own pages, else the address. Each is told
    /// once.
    virtual std::vector<std::string> TakeUnopened() = 0;
    /// True while an address asked for may still turn out unopened (a browser is being started).
    virtual bool OpeningPending() = 0;
    /// Writes the screen as it was last drawn to a PNG file; false when it could not.
    virtual bool CaptureScreen(const std::string& path) = 0;
    /// Hands a file and a text to the device's share facility.
    virtual ShareOutcome Share(const std::string& file, const std::string& text) = 0;
};

/// Records what was asked; draws nothing. Tests read the fields.
class RecordingPlatform : public Platform {
public:
    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    bool CanQuit() const override { return canQuit; }
    void OpenAddress(const std::string& address) override {
        opened = address;
        if (opensFail) unopened.push_back(address);
    }
    std::vector<std::string> TakeUnopened() override { return std::exchange(unopened, {}); }
    bool OpeningPending() override { return false; }
    bool CaptureScreen(const std::string& path) override {
        captured = path;
        return true;
    }
    ShareOutcome Share(const std::string& file, const std::string& text) override {
        sharedFile = file;
        sharedText = text;
        ++shares;
        return shareOutcome;
    }
    bool quit = false;
    /// Every address asked for then fails to show, as where no browser can start.
    bool opensFail = false;
    std::vector<std::string> unopened;
    bool canQuit = true;
    std::string opened, captured, sharedFile, sharedText;
    int shares = 0;
    ShareOutcome shareOutcome = ShareOutcome::Saved;
};

}  // namespace engine
