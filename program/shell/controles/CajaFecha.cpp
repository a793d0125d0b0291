#include "program/shell/controles/CajaFecha.h"

#include <QMouseEvent>

#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Pitido.h"

CajaFecha::CajaFecha(QWidget* padre) : QLineEdit(padre) {
  PonerIdioma();
  connect(this, &QLineEdit::inputRejected, this, [] { Pitar(); });
}

void CajaFecha::setMask(const QString& mascara) {
  mascara_ = mascara;
  // "0" takes a digit without requiring one, so a half-typed date can be
  // left and checked; separators are escaped to stay literal.
  QString mascaraQt;
  for (const QChar c : mascara) {
    if (c == u'#') {
      mascaraQt += u'0';
    } else {
      mascaraQt += u'\\';
      mascaraQt += c;
    }
  }
  setInputMask(mascaraQt + QStringLiteral(";_"));
}

void CajaFecha::PonerIdioma() {
  setMask(BaseIdioma == 0 ? QStringLiteral("##/##/####") : QStringLiteral("####/##/##"));
}

void CajaFecha::focusInEvent(QFocusEvent* evento) {
  QLineEdit::focusInEvent(evento);
  emit GotFocus();
}

void CajaFecha::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  emit LostFocus();
}

void CajaFecha::mousePressEvent(QMouseEvent* evento) {
  QLineEdit::mousePressEvent(evento);
  // A digit typed past a blank would leave that blank inside the date, which
  // would then be refused and wiped.
  if (evento->button() == Qt::LeftButton && !hasSelectedText() && cursorPosition() > FinTecleado())
    setCursorPosition(FinTecleado());
}

int CajaFecha::FinTecleado() const {
  const QString mostrado = displayText();
  for (qsizetype i = qMin(mostrado.size(), mascara_.size()) - 1; i >= 0; --i)
    if (mascara_[i] == u'#' && mostrado[i] != u'_') return static_cast<int>(i) + 1;
  return 0;
}
