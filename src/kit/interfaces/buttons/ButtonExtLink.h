#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"
#include "platform/library/Parameters.h"

#include <map>

namespace thornvale {

/// Opens a web page, and announces a bonus six seconds after the link's first click. Frame 2 shows it
/// clicked.
class ButtonExtLink : public ButtonCore {
public:
    using Table = std::map<std::string, bool, std::less<>>;

    static void describe(Parameters<ButtonExtLink>& parameters);
    void init();

    /// Whether each link has been clicked, by id; the saves read and replace it.
    static Table& hasClicked();
    static std::string getUrlCampaign(std::string_view campaignSrc, std::string_view address);

    std::string id;
    std::string link;
    /// Whether the click is recorded, shown and paid.
    bool saveState = true;
    /// When given, the address carries the campaign query.
    std::string campaignSrc;

protected:
    void _addListeners() override;
    void _click(const Event& event) override;

private:
    bool _isRecorded() const { return saveState && !id.empty(); }
    void _firstFrame();
    void _refresh();
    void _recordClick();
};

} // namespace thornvale
