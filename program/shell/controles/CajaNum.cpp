#include "program/shell/controles/CajaNum.h"

#include <QLocale>
#include <QPainter>
#include <QValidator>

#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/controles/Pitido.h"

namespace {

// Accepts what can become a number of the box while it is typed: an optional
// leading minus, the regional group separators, at most one decimal point and
// no more whole or decimal digits than the box takes.
class ValidadorCaja : public QValidator {
 public:
  explicit ValidadorCaja(CajaNum* caja) : QValidator(caja), caja_(caja) {}

  State validate(QString& texto, int&) const override {
    const QLocale regional;
    const QString punto = regional.decimalPoint();
    const QString grupo = regional.groupSeparator();
    const QString menos = regional.negativeSign();
    QString resto = texto;
    if (resto.startsWith(menos)) {
      if (!caja_->PermiteNegativos()) return Invalid;
      resto.remove(0, menos.size());
    }
    resto.remove(grupo);
    const qsizetype posicionPunto = resto.indexOf(punto);
    const QString entera = posicionPunto < 0 ? resto : resto.left(posicionPunto);
    const QString decimal = posicionPunto < 0 ? QString() : resto.mid(posicionPunto + punto.size());
    if (posicionPunto >= 0 && caja_->Decimales() == 0) return Invalid;
    for (const QString& parte : {entera, decimal})
      for (const QChar c : parte)
        if (c < u'0' || c > u'9') return Invalid;
    if (entera.size() > caja_->DigitosEnteros() || decimal.size() > caja_->Decimales())
      return Invalid;
    return Acceptable;
  }

 private:
  const CajaNum* caja_;
};

}  // namespace

CajaNum::CajaNum(QWidget* padre) : QLineEdit(padre) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(new ValidadorCaja(this));
  connect(this, &QLineEdit::inputRejected, this, [] { Pitar(); });
}

void CajaNum::setFontBold(bool negrita) {
  QFont letra = font();
  letra.setBold(negrita);
  setFont(letra);
}

void CajaNum::setAppearance(int apariencia) {
  apariencia_ = apariencia;
  setFrame(apariencia != 0);
}

double CajaNum::Value() const { return LeerNumeroRegional(text()).value_or(0); }

void CajaNum::setValue(double valor) {
  setText(valor == 0 ? QString() : FormatoNumero(valor, formato_));
}

void CajaNum::PonerDigitos(int enteros, int decimales, bool negativos) {
  enteros_ = enteros;
  decimales_ = decimales;
  negativos_ = negativos;
}

void CajaNum::focusInEvent(QFocusEvent* evento) {
  QLineEdit::focusInEvent(evento);
  emit GotFocus();
}

void CajaNum::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  // What was typed is shown in the display format before the program reads it;
  // a whole number keeps all its digits, more than a double holds.
  if (!isReadOnly() && !text().trimmed().isEmpty()) {
    const auto entero = decimales_ == 0 ? LeerEnteroRegional(text()) : std::nullopt;
    if (entero)
      setText(*entero == 0 ? QString() : FormatoEntero(*entero, formato_));
    else
      setValue(Value());
  }
  emit LostFocus();
}

void CajaNum::paintEvent(QPaintEvent* evento) {
  QLineEdit::paintEvent(evento);
  if (hasFrame() || !hasFocus()) return;
  QPainter pintor(this);
  pintor.setPen(palette().color(QPalette::Highlight));
  pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
