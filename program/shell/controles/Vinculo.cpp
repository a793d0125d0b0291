#include "program/shell/controles/Vinculo.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

#include "library/data/Conversiones.h"
#include "library/data/Valor.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/FechaIntroducida.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/ventanas/Hijo.h"

namespace Vinculo::Detalle {

namespace {

QString TextoDeLinea(const QWidget* caja) { return static_cast<const QLineEdit*>(caja)->text(); }

}  // namespace

QWidget* Caja(const QWidget* editor, const char* nombre) { return Hijo<QWidget>(editor, nombre); }

bool SeTeclea(const QWidget* caja, const QWidget* editor) {
  return caja->isEnabled() && caja->isVisibleTo(editor);
}

void AlEditar(QWidget* caja, const QWidget* editor, std::function<void()> tomar) {
  // The fault path under the editor's name, or its nearest named holder's,
  // read when the edit is made: an editor is named once it is in place.
  auto atender = [caja, editor, tomar = std::move(tomar)] {
    const QWidget* dueno = editor;
    while (dueno->objectName().isEmpty() && dueno->parentWidget()) dueno = dueno->parentWidget();
    const QString nombre = dueno->objectName();
    AtenderEvento(nombre, nombre + u'.' + caja->objectName() + QStringLiteral("_Change"), tomar);
  };
  // What the user does to a text box (keys, paste, drag and drop, undo)
  // comes as textEdited; the program's own setText does not.
  if (auto* linea = qobject_cast<QLineEdit*>(caja))
    QObject::connect(linea, &QLineEdit::textEdited, caja, atender);
  else if (auto* varias = qobject_cast<QPlainTextEdit*>(caja))
    QObject::connect(varias, &QPlainTextEdit::textChanged, caja, atender);
}

void MostrarTexto(QWidget* caja, const QString& valor, bool ceroVacio) {
  const QString mostrado = ceroVacio && valor == u"0" ? QString() : valor;
  if (auto* varias = qobject_cast<QPlainTextEdit*>(caja))
    varias->setPlainText(mostrado);
  else
    static_cast<QLineEdit*>(caja)->setText(mostrado);
}

bool TomarTexto(const QWidget* caja, QString& campo, bool mayusculas, bool ceroVacio) {
  const QString texto = mayusculas ? TextoCaja(caja).toUpper() : TextoCaja(caja);
  // The value each side stands for: "0" is no telephone, as an empty box.
  const auto valor = [mayusculas, ceroVacio](const QString& t) {
    const QString v = mayusculas ? Kendrum::Recortar(t).toUpper() : t;
    return ceroVacio && v == u"0" ? QString() : v;
  };
  if (valor(texto) == valor(campo)) return false;
  campo = texto;
  return true;
}

void MostrarFecha(QWidget* caja, int32_t fecha) {
  static_cast<CajaFecha*>(caja)->setText(FechaPantalla(fecha));
}

bool TomarFecha(QWidget* caja, int32_t& campo, Momento momento) {
  auto* fecha = static_cast<CajaFecha*>(caja);
  if (momento == Momento::AlSalir) return ::TomarFecha(fecha, campo);
  // While typing, a date counts once it is whole and real (or empty); a
  // wrong one is told when the user leaves the box.
  QString texto = fecha->Text();
  texto.remove(u'_');
  if (!FechaIntroducidaCorrecta(texto, BaseIdioma != 0)) return false;
  const int32_t nueva = FechaAAAAMMDD(fecha->Text());
  if (nueva == campo) return false;
  campo = nueva;
  return true;
}

void PrepararNumero(QWidget* caja, const Digitos& digitos) {
  auto* numero = static_cast<CajaNum*>(caja);
  numero->PonerDigitos(digitos.enteros, digitos.decimales, digitos.negativos);
  numero->PonerFormato(QLatin1String(digitos.formato));
}

void MostrarNumero(QWidget* caja, double valor) { static_cast<CajaNum*>(caja)->setValue(valor); }

double LeerNumero(const QWidget* caja, Lectura lectura) {
  if (lectura == Lectura::Regional) return static_cast<const CajaNum*>(caja)->Value();
  return BC(Kendrum::Valor(TextoDeLinea(caja)));
}

bool MismoNumero(double a, double b, Igualdad igualdad) {
  switch (igualdad) {
    case Igualdad::Exacta:
      return a == b;
    case Igualdad::Real32:
      return static_cast<float>(a) == static_cast<float>(b);
    case Igualdad::Centesimas:
      // The model holds hundredths as computed (0,29 as 28.999999999999996),
      // so a value shown again unchanged is the same value.
      return std::llround(a * 100) == std::llround(b * 100);
  }
  return false;
}

void VaciarSiCero(QWidget* caja, double valor, Momento momento) {
  // A zero shows as an empty box; so does a lone minus sign, which reads as
  // no number at all. The box's own leaving shows any other number in its
  // format.
  if (momento == Momento::AlSalir && valor == 0) static_cast<QLineEdit*>(caja)->clear();
}

void MostrarEntero(QWidget* caja, int32_t valor, int cifras) {
  static_cast<QLineEdit*>(caja)->setText(
      valor == 0 ? QString() : QStringLiteral("%1").arg(valor, cifras, 10, QLatin1Char('0')));
}

// The number is read before anything changes: a number beyond the field's
// range leaves the field as it was.
bool TomarEntero(const QWidget* caja, int32_t& campo) {
  const int32_t nuevo = Kendrum::AEntero32(BC(Kendrum::Valor(TextoDeLinea(caja))));
  if (nuevo == campo) return false;
  campo = nuevo;
  return true;
}

bool TomarEntero(const QWidget* caja, int16_t& campo) {
  const int16_t nuevo = Kendrum::AEntero16(BC(Kendrum::Valor(TextoDeLinea(caja))));
  if (nuevo == campo) return false;
  campo = nuevo;
  return true;
}

void MostrarEnteroLargo(QWidget* caja, int64_t valor, const Digitos& digitos) {
  static_cast<QLineEdit*>(caja)->setText(
      valor == 0 ? QString() : FormatoEntero(valor, QLatin1String(digitos.formato)));
}

bool TomarEnteroLargo(QWidget* caja, int64_t& campo, Momento momento) {
  // Read whole: a double would lose the last of its 18 digits.
  const int64_t nuevo = LeerEnteroRegional(TextoDeLinea(caja)).value_or(0);
  const bool cambia = nuevo != campo;
  if (cambia) campo = nuevo;
  VaciarSiCero(caja, static_cast<double>(nuevo), momento);
  return cambia;
}

void MostrarPropio(QWidget* caja, const QString& texto) {
  static_cast<QLineEdit*>(caja)->setText(texto);
}

QString TextoDe(const QWidget* caja) { return TextoCaja(caja); }

}  // namespace Vinculo::Detalle
