/*
 * Writes travel hours with one decimal and, on OK, calls go() before leave().
 */
#include "app/views/Dialog/HomeDescDialog.h"

#include <cstdio>

namespace views {

std::string HomeDescDialog::hoursText(double hours) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", hours);
    return text;
}

void HomeDescDialog::onOK() {
    go();
    leave();
}

}  // namespace views
