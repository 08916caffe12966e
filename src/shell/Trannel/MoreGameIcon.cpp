/*
 * Shows one configured game as a picture over a caption. `init` prepares an empty icon, `show`
 * fills in the texts and requests the picture, `_setImage` swaps it in when it arrives, and a
 * click runs `_open`.
 */
#include "shell/Trannel/MoreGameIcon.h"

#include "platform/display/Picture.h"
#include "platform/host/AppSettings.h"
#include "platform/net/Net.h"
#include "platform/net/Url.h"
#include "platform/store/Value.h"
#include "platform/text/TextField.h"
#include "shell/Trannel/Config.h"

namespace thornvale {
namespace {

constexpr double CAPTION_WIDTH = 120;
constexpr double CAPTION_GAP = 5;
/// A field grows with its text, and a name from outside may be of any length.
constexpr std::size_t MAX_CAPTION_BYTES = 100;

std::string_view shortened(std::string_view text)
{
    std::size_t end = MAX_CAPTION_BYTES;
    // A cut inside a UTF-8 letter moves back to the letter's first byte. If a three-byte letter
    // starts at byte 99, the end goes from 100 to 99 and the letter is dropped whole.
    while (end > 0 && end < text.size() && (text[end] & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

void MoreGameIcon::init(int side)
{
    buttonMode = true;
    mouseChildren = false;

    TextField& caption = child<TextField>("caption");
    caption.setWrapWidth(CAPTION_WIDTH);
    caption.setPivot({0, 0});
    // The caption is centred under the picture: a side of 80 gives x = -20 and y = 85.
    caption.setPosition((side - CAPTION_WIDTH) / 2, side + CAPTION_GAP);

    Node& image = child("image");
    image.setWidth(side);
    image.setHeight(side);
    image.setVisible(false);
}

bool MoreGameIcon::show(const Value& entry)
{
    const std::optional<std::string> address = Config::toText(entry["icon"]);
    const std::optional<std::string> title = Config::toText(entry["name"]);
    if (!address || !title)
        return false;

    _bundleID = Config::toText(entry["bundleID"]).value_or("");
    child<TextField>("caption").setText(shortened(*title));
    child("image").setVisible(true);
    listen(Event::CLICK, {this, &MoreGameIcon::_open});
    // The picture may arrive after the icon is gone. The weak reference neither keeps the icon
    // alive nor leaves the callback with a dangling pointer.
    Net::loadImage(*address, [weak = std::weak_ptr(ref(this))](std::optional<Image> image) {
        if (const Ref<MoreGameIcon> icon = weak.lock(); icon && image)
            icon->_setImage(std::move(*image));
    });
    return true;
}

void MoreGameIcon::_setImage(Image image)
{
    Container& holder = child<Container>("image");
    // The bounds must be read before the children are removed, because the old content defines the
    // square that the picture is stretched to.
    const Rect square = holder.localBounds();
    const Ref<Picture> picture = make<Picture>(std::move(image));
    picture->setWidth(square.width);
    picture->setHeight(square.height);
    holder.removeChildren();
    holder.addChild(picture);
}

void MoreGameIcon::_open()
{
    // The id comes from the configuration, so it is encoded to stay a single query value.
    Net::openUrl(AppSettings::current().productPageUrl + "?id=" + Url::encode(_bundleID));
}

} // namespace thornvale
