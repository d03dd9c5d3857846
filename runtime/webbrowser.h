#pragma once

#include "formspec.h"

#include <QString>
#include <QWidget>

namespace vostrel {

class Form;

// An embedded web view filling its rectangle; blank until told to navigate.
class WebBrowser final : public QWidget
{
public:
    WebBrowser(Form &form, const ControlSpec &spec, QWidget *parent);

    // Starts loading the page at the address and returns at once; reports nothing back.
    // A failure to create the view is a failure of the program, reported to the user.
    void Navigate(const QString &url);

private:
    Form &m_form;
};

} // namespace vostrel
