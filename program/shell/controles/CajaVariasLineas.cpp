#include "program/shell/controles/CajaVariasLineas.h"

#include <QTextCursor>

CajaVariasLineas::CajaVariasLineas(QWidget* padre) : QPlainTextEdit(padre) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, &CajaVariasLineas::Comprobar);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!deshaciendo_) posicionAnterior_ = textCursor().position();
  });
}

void CajaVariasLineas::Comprobar() {
  if (deshaciendo_) return;
  const QString texto = toPlainText();
  // A text the program sets counts as the user's only while the box has the
  // focus; set from outside, it stands whole.
  const bool delUsuario = hasFocus();
  const bool alarga = texto.size() > anterior_.size();
  const bool rompe = texto.contains(u'\n') || texto.contains(QChar::ParagraphSeparator);
  if (delUsuario && (rompe || (alarga && longitud_ > 0 && texto.size() > longitud_))) {
    deshaciendo_ = true;
    setPlainText(anterior_);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(posicionAnterior_, static_cast<int>(anterior_.size())));
    setTextCursor(cursor);
    deshaciendo_ = false;
    return;
  }
  anterior_ = texto;
}
