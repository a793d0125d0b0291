#pragma once
// Whether a value shows whole and readable where the program writes it: the
// room a box, a label or a list column leaves for its text, measured as Qt
// lays the text out, and the contrast of a display-only box's text.

#include <QAbstractItemView>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/NumeroRegional.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace Prueba {

// The interface languages crossed with the two number formats.
struct Presentacion {
  int32_t idioma;
  QLocale::Language regional;
};
constexpr Presentacion kPresentaciones[] = {{kCastellano, QLocale::Spanish},
                                            {kCastellano, QLocale::English},
                                            {kEuskera, QLocale::Basque},
                                            {kEuskera, QLocale::English}};

// The width a line box draws its text in: its contents rectangle within the
// frame, less its text margins and the two pixels QLineEdit keeps on each
// side. A wider text scrolls and loses its first characters.
inline int AnchoTexto(const QLineEdit* caja) {
  QStyleOptionFrame opcion;
  opcion.initFrom(caja);
  opcion.rect = caja->contentsRect();
  opcion.lineWidth = caja->hasFrame()
                         ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja)
                         : 0;
  opcion.midLineWidth = 0;
  opcion.state |= QStyle::State_Sunken;
  if (caja->isReadOnly()) opcion.state |= QStyle::State_ReadOnly;
  opcion.features = QStyleOptionFrame::None;
  const QRect r = caja->style()
                      ->subElementRect(QStyle::SE_LineEditContents, &opcion, caja)
                      .marginsRemoved(caja->textMargins());
  constexpr int kMargenLinea = 2;
  return r.width() - 2 * kMargenLinea;
}

// The width a label draws its text in.
inline int AnchoTexto(const QLabel* etiqueta) {
  return etiqueta->contentsRect().width() - 2 * etiqueta->margin() -
         std::max(etiqueta->indent(), 0);
}

// The width a list cell `anchoColumna` pixels wide, without an icon, draws
// its text in: the column less the text margin on each side.
inline int AnchoCelda(const QAbstractItemView* vista, int anchoColumna) {
  const int margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
  return anchoColumna - 2 * margen;
}

// `texto` fits `ancho` pixels in `letra`.
inline testing::AssertionResult Cabe(const QString& texto, const QFont& letra, int ancho) {
  const int necesita = QFontMetrics(letra).horizontalAdvance(texto);
  if (necesita <= ancho) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << '"' << texto.toStdString() << "\" needs " << necesita << " px, has " << ancho;
}

// The box shows its text whole.
inline testing::AssertionResult CabeEnCaja(const QLineEdit* caja) {
  return Cabe(caja->text(), caja->font(), AnchoTexto(caja))
         << " in " << caja->objectName().toStdString();
}
inline testing::AssertionResult CabeEnCaja(const QLabel* etiqueta) {
  return Cabe(etiqueta->text(), etiqueta->font(), AnchoTexto(etiqueta))
         << " in " << etiqueta->objectName().toStdString();
}

// WCAG contrast ratio of two colours, 1 to 21.
inline double Contraste(const QColor& a, const QColor& b) {
  const auto luminancia = [](const QColor& c) {
    const auto canal = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
  };
  const double la = luminancia(a);
  const double lb = luminancia(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A display-only box: enabled and read-only, so that it draws its text with
// the palette's normal (not disabled) colours, and that text stands out from
// its background by at least 4.5 to 1.
inline testing::AssertionResult SoloMuestra(const QWidget* caja) {
  const std::string nombre = caja->objectName().toStdString();
  if (!caja->isEnabled())
    return testing::AssertionFailure() << nombre << " is disabled: its text would be faint";
  const auto* linea = qobject_cast<const QLineEdit*>(caja);
  const auto* texto = qobject_cast<const QPlainTextEdit*>(caja);
  if ((linea && !linea->isReadOnly()) || (texto && !texto->isReadOnly()))
    return testing::AssertionFailure() << nombre << " takes typing";
  const QPalette& p = caja->palette();
  const QPalette::ColorGroup grupo = caja->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  const double contraste =
      Contraste(p.color(grupo, QPalette::Text), p.color(grupo, QPalette::Base));
  if (contraste < 4.5)
    return testing::AssertionFailure() << nombre << " text contrast " << contraste << ":1";
  return testing::AssertionSuccess();
}

// The widest text a numeric box can be given: every digit it takes, a 9,
// with the minus sign when it takes one, in its display format.
inline QString TextoMasAncho(const CajaNum* caja) {
  // Built from its digits: a double holds no more than fifteen.
  int64_t entero = 0;
  for (int i = 0; i < caja->DigitosEnteros(); ++i) entero = entero * 10 + 9;
  QString texto = FormatoEntero(caja->PermiteNegativos() ? -entero : entero, caja->Formato());
  if (caja->Decimales() > 0) texto += QLocale().decimalPoint() + QString(caja->Decimales(), u'9');
  return texto;
}

// The extreme values of the program's amounts and counts: zero, the least
// amount below zero, the largest amount of a record, the least total of
// thirteen whole digits, and a count of nine digits.
inline constexpr double kValoresExtremos[] = {0, -0.01, 99999999999.99, -9999999999999.99,
                                              999999999};

// Whether numeric box `caja` takes `valor`: its sign, its whole digits and
// its decimals.
inline bool Admite(const CajaNum* caja, double valor) {
  if (valor < 0 && !caja->PermiteNegativos()) return false;
  const double absoluto = std::abs(valor);
  if (absoluto >= std::pow(10.0, caja->DigitosEnteros())) return false;
  const double centesimas = std::round(absoluto * 100);
  const bool conDecimales = std::fmod(centesimas, 100) != 0;
  return !conDecimales || caja->Decimales() >= 2;
}

// Every numeric box inside `raiz` shows whole each extreme value it takes and
// the widest text it can be given, written into it as the program writes it.
inline void ComprobarCajasNumericas(QWidget* raiz) {
  const QList<CajaNum*> cajas = raiz->findChildren<CajaNum*>();
  ASSERT_FALSE(cajas.isEmpty()) << raiz->objectName().toStdString();
  for (CajaNum* caja : cajas) {
    const QString antes = caja->text();
    for (const double valor : kValoresExtremos) {
      if (!Admite(caja, valor)) continue;
      caja->setValue(valor);
      EXPECT_TRUE(CabeEnCaja(caja));
    }
    caja->setText(TextoMasAncho(caja));
    EXPECT_TRUE(CabeEnCaja(caja));
    caja->setText(antes);
  }
}

}  // namespace Prueba
