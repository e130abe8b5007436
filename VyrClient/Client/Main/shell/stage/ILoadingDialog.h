// The loading dialog as the loading and teleport scenes see it: page 0 the
// loading art and tips, pages 1 and 2 the movies. The screens lie above the
// shell, so the dialog class is handed in through CLoadingDialogLink.
#pragma once

class ILoadingDialog
{
public:
    virtual ~ILoadingDialog() = default;
    virtual int Create() = 0;
    virtual void Destroy() = 0;
    virtual void Update(float elapsed) = 0;
    virtual void Render() = 0;
    virtual void SetAlpha(unsigned char alpha) = 0;
    virtual void Load_LoadingPage(int page) = 0;
    // Nothing drawn under it shows (wholly opaque over the whole screen).
    virtual bool HidesWhatIsUnder() const { return false; }
};

// Wraps a dialog class made with the name "LoadingGui".
template <class Gui, class Page>
class CLoadingDialogOf final : public ILoadingDialog
{
public:
    int Create() override { return m_gui.Create(); }
    void Destroy() override { m_gui.Destroy(); }
    void Update(float elapsed) override { m_gui.Update(elapsed); }
    void Render() override { m_gui.Render(); }
    void SetAlpha(unsigned char alpha) override { m_gui.SetAlpha(alpha); }
    void Load_LoadingPage(int page) override { m_gui.Load_LoadingPage(static_cast<Page>(page)); }
    bool HidesWhatIsUnder() const override { return m_gui.HidesWhatIsUnder(); }
    Gui& Get() { return m_gui; }

private:
    Gui m_gui{"LoadingGui"};
};
