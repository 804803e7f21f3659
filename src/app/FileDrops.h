// Edit boxes refuse a drop of files: articles dropped on the window never edit a template or an
// option, since only the two import buttons start a run.
#pragma once

class QMimeData;
class QWidget;

namespace tessivane::app {

/// Whether the data is a list of files, as a file manager hands it over, whatever text comes with it.
bool IsFileList(const QMimeData& data);

/// From then on a drag of files is refused on the widget that takes a box's drops (a line edit,
/// or the viewport of a multi-line box); dropped text that is no file list still goes in.
void RefuseFileDrops(QWidget* dropTarget);

}  // namespace tessivane::app
