#pragma once
// A command's word on the different files it met under one name (names that
// differ only in letter case): held for the command's whole run, it tells
// the planner once, at the command's end, which file every program takes,
// so that the stale one can be removed.

#include "common/core/files.h"

class QWidget;

namespace nuva::ui {

class CaseTwinsNotice {
public:
    explicit CaseTwinsNotice(QWidget* parent) : parent_(parent) {}
    ~CaseTwinsNotice();
    CaseTwinsNotice(const CaseTwinsNotice&) = delete;
    CaseTwinsNotice& operator=(const CaseTwinsNotice&) = delete;

private:
    QWidget* parent_;
    CaseTwinsMet met_;
};

}  // namespace nuva::ui
