#pragma once
#include <QLabel>

// A goods picture shown centred and unstretched in a label: the file at `path`, or nothing
// (and no message) when the path is empty or the file is no picture that can be read.
void showGoodsPicture(QLabel* image, const QString& path);
// A label ready to show goods pictures. Its window gives it its size; no picture changes it.
QLabel* makePictureLabel(const QString& name, QWidget* parent);
