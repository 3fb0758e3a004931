#pragma once
// The decorative pictures of the receipt output dialogs, in the column at
// the left of their instructions.

class QLabel;
class QWidget;

namespace output {

QLabel* ImmagineLogoProgramma(QWidget* parent);  // the program's icon
QLabel* ImmagineStampante(QWidget* parent);      // a printer
QLabel* ImmaginePDF(QWidget* parent);            // a PDF document

}  // namespace output
