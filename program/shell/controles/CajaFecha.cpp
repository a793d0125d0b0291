#include "program/shell/controles/CajaFecha.h"

#include "program/resources/TablaCadenas.h"

CajaFecha::CajaFecha(QWidget* padre) : QLineEdit(padre) { PonerIdioma(); }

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
