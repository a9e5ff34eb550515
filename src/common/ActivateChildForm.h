#pragma once

class QWidget;

// Given a child window's global reference: when the window is open, restores it if it was
// minimised, brings it to the front with the focus, and answers true; a null reference
// answers false, and the caller creates the window.
bool ActivateChildForm(QWidget* form);
