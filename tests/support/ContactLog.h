#pragma once

#include "engine/physics/Contact.h"

namespace engine {

/// Writes down the begins and ends that it hears, such as "+trigger slot" and "-collision floor", and counts the stays.
template <class Contact>
class ContactLog : public Component, public ContactHandler<Contact> {
public:
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    int stays = 0;
    Contact lastBegin;
    std::function<void(const Contact&)> onBegin;

private:
    void OnTriggerBegin(const Contact& other) override { Begin("+trigger ", other); }
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnTriggerEnd(const Contact& other) override { lines.push_back("-trigger " + other.node->name); }
    void OnCollisionBegin(const Contact& other) override { Begin("+collision ", other); }
    void OnCollisionStay(const Contact&) override { ++stays; }
    void OnCollisionEnd(const Contact& other) override { lines.push_back("-collision " + other.node->name); }

    void Begin(const char* kind, const Contact& other)
    {
        lines.push_back(kind + other.node->name);
        lastBegin = other;
        if (onBegin)
            onBegin(other);
    }

    std::vector<std::string> lines;
};

} // namespace engine
