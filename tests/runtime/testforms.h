#pragma once

// Small forms for testing the runtime on its own, and a log that their handlers write to.

#include "form.h"
#include "formregistry.h"
#include "formspec.h"
#include "layouttable.h"

#include <string>
#include <vector>

namespace vostrel::test {

// What the handlers did, in order: "click:<control>", "load:<form>", "timer:<form>".
inline std::vector<std::string> &eventLog()
{
    static std::vector<std::string> log;
    return log;
}

template <const char *Control>
void logClick(Form &)
{
    eventLog().push_back(std::string("click:") + Control);
}

inline void logLoad(Form &me)
{
    eventLog().push_back("load:" + me.objectName().toStdString());
}

inline void unloadSelf(Form &me)
{
    me.registry().Unload(me.spec());
}

inline void endProgram(Form &me)
{
    me.registry().End();
}

inline constexpr FontSpec kPanelFont{.face = "Arial", .points = 9, .weight = 400};

// A form with one control and nothing else, for trying out a single asset.
struct SingleControlForm {
    explicit SingleControlForm(ControlSpec control, std::string_view name = "Single")
        : control(control)
        , spec{.name = name, .caption = "Single", .clientWidth = 240, .clientHeight = 160, .controls = controls}
    {
    }
    SingleControlForm(const SingleControlForm &) = delete;
    SingleControlForm &operator=(const SingleControlForm &) = delete;
    ControlSpec control;
    const ControlSpec *controls[1] = {&control};
    FormSpec spec;
};

} // namespace vostrel::test
