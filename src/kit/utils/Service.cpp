/*
 * Offers stateless helpers of two kinds: some read or change nodes of the display list in place,
 * the others turn their input into a new string.
 */
#include "kit/utils/Service.h"

#include "platform/host/Host.h"
#include "platform/net/Url.h"

#include <cctype>

namespace thornvale {

namespace {

constexpr std::string_view SHELL_LAYER = "root16";

} // namespace

void Service::cleanContainer(Container& container, int firstIndex)
{
    int spared = 0;
    // Walks a copy, because addChild() reorders the container's own list during the loop.
    for (const Ref<Node>& child : std::vector(container.children())) {
        if (child->name() == SHELL_LAYER) {
            container.addChild(*child);
            spared = 1;
        }
    }
    // The later children move down after each removal, so the index stays the same. With five
    // children, the spared layer among them, and a first index of 1, three go and the bottom child
    // and the layer remain.
    while (container.numChildren() > firstIndex + spared)
        container.removeChild(container.childAt(firstIndex));
}

void Service::setClip(Node& clip, const ClipValues& values, Container* container)
{
    if (container)
        container->addChild(clip);

    const auto apply = [&clip](void (Node::*set)(double), double value) {
        if (value != 0)
            (clip.*set)(value);
    };
    apply(&Node::setX, values.x);
    apply(&Node::setY, values.y);
    apply(&Node::setScaleX, values.scaleX);
    apply(&Node::setScaleY, values.scaleY);
    apply(&Node::setAlpha, values.alpha);
    apply(&Node::setHeight, values.height);
    apply(&Node::setWidth, values.width);
    apply(&Node::setRotation, values.rotation);
}

double Service::x(const Node& object)
{
    return object.x() + (object.parent() ? x(*object.parent()) : 0);
}

double Service::y(const Node& object)
{
    return object.y() + (object.parent() ? y(*object.parent()) : 0);
}

std::string Service::lowerCase(std::string text)
{
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string Service::formatUsCurrency(long long amount)
{
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so an insertion leaves the places still to come unmoved: -1234567
    // becomes -1234,567 and then -1,234,567. Stopping at firstDigit keeps a comma from following
    // the minus sign in -123.
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(place, ",");
    return text;
}

std::string Service::getDomain()
{
    const std::optional<Url> url = Url::parse(Host::moduleUrl());
    if (!url)
        return "";
    const std::string_view host = url->host;
    // Cuts off the last label, then finds the dot before the one left: "a.b.c" is cut to "a.b" and
    // gives "b.c". A host with fewer than two dots is returned whole.
    const std::size_t dot = host.substr(0, host.rfind('.')).rfind('.');
    return std::string(dot == std::string_view::npos ? host : host.substr(dot + 1));
}

} // namespace thornvale
