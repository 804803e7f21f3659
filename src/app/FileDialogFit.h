// Qt's file dialog with room for what it shows: a size that fits the screen, and list columns as
// wide as their contents.
#pragma once

class QFileDialog;

namespace tessivane::app {

/// Sizes the dialog to show the detail list's four columns beside the sidebar, within the screen,
/// and from then on, whenever a folder is listed or a filter or a sort shows other files, widens
/// the size, type and date columns to what they show and gives the name column the rest.
void FitFileDialog(QFileDialog& dialog);

}  // namespace tessivane::app
