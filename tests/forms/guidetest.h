#pragma once

// A fixture running the guide's own forms, with every feature the program installs.

#include "featurelist.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "guidecontrols.h"
#include "guitest.h"

#include <QTest>

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace vostrel::test {

class Guide : public ::testing::Test
{
protected:
    Guide() { app::installFeatures(registry); }

    // Shows a form as a handler would and waits until its window is on the screen. A form that
    // fails to load fails the test (GoogleTest reports the exception).
    Form *show(const FormSpec &form)
    {
        registry.Show(form);
        Form *window = registry.window(form);
        if (!window)
            throw std::runtime_error("the form " + std::string(form.name) + " did not load");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << form.name;
        return window;
    }

    bool loaded(const FormSpec &form) const { return registry.window(form) != nullptr; }

    FormRegistry registry{forms::table()};
};

} // namespace vostrel::test
