#pragma once

#include <string>

namespace tavik {

/// Who the local user appears as to the others: a name, whether a trainer, and which avatar.
struct avatarInformation {
    std::string name;
    bool trainer = false;
    int option = 0;

    avatarInformation(std::string name_, bool trainer_, int option_)
        : name{std::move(name_)}, trainer{trainer_}, option{option_} {}
};

}  // namespace tavik
