/*
 * Takes a date from a masked box to its stored number. TomarFecha reads the box,
 * ValidarFechaIntroducida drops the placeholders and shows the warning, and
 * FechaIntroducidaCorrecta cuts the text with PartirFecha and tests it against the calendar. A
 * refused text is never converted.
 */
#include "program/shell/controles/FechaIntroducida.h"

#include <QMessageBox>
#include <QPushButton>

#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/dialogos/Puntero.h"

namespace {

// Keeps signs and inner blanks away from toInt, which would accept "+5"; an empty part fails too.
bool SoloCifras(const QString& parte) {
  if (parte.isEmpty()) return false;
  for (const QChar c : parte)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Leap years as the calendar has them, so that every accepted date is one
// the stored form can hold (the conversion to yyyymmdd refuses 29/02/2100).
bool EsBisiesto(int anio) { return anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0); }

int DiasDelMes(int mes, int anio) {
  switch (mes) {
    case 2:
      return EsBisiesto(anio) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

}  // namespace

std::array<QString, 51> PartirFecha(const QString& texto) {
  std::array<QString, 51> partes;
  size_t indice = 1;
  for (const QChar c : texto) {
    if (c == u'/')
      ++indice;
    else if (indice < partes.size())
      partes[indice] += c;
  }
  return partes;
}

bool FechaIntroducidaCorrecta(const QString& texto, bool euskera) {
  QString limpio = texto;
  limpio.remove(u'_');
  if (limpio.trimmed().size() > 10) return false;
  const std::array<QString, 51> partes = PartirFecha(limpio);
  const int numPartes = 1 + static_cast<int>(limpio.count(u'/'));
  // Counts all characters between the slashes: "1/3/2024" gives 6 and is refused, while 0 goes on
  // to the empty-date test, provided both slashes are there.
  const qsizetype cifras = partes[1].size() + partes[2].size() + partes[3].size();
  if ((cifras >= 1 && cifras != 8) || numPartes != 3) return false;
  const QString dia = (euskera ? partes[3] : partes[1]).trimmed();
  const QString mes = partes[2].trimmed();
  const QString anio = (euskera ? partes[1] : partes[3]).trimmed();
  if (dia.isEmpty() && mes.isEmpty() && anio.isEmpty()) return true;
  if (!SoloCifras(dia) || !SoloCifras(mes) || !SoloCifras(anio)) return false;
  // A year below 1000 has no four-digit form in the stored date.
  const int a = anio.toInt();
  const int m = mes.toInt();
  const int d = dia.toInt();
  // The month is checked before the day because DiasDelMes answers 31 for a month it does not
  // list, 13 included.
  if (a < 1000 || m < 1 || m > 12) return false;
  return d >= 1 && d <= DiasDelMes(m, a);
}

bool ValidarFechaIntroducida(QString& texto, bool euskera) {
  texto.remove(u'_');
  if (FechaIntroducidaCorrecta(texto, euskera)) return true;
  QMessageBox aviso(QMessageBox::Warning, Texto(233), Texto(232), QMessageBox::Ok,
                    VentanaPropietaria());
  aviso.setObjectName(QStringLiteral("msgFechaIncorrecta"));
  aviso.button(QMessageBox::Ok)->setText(Texto(106));
  aviso.exec();
  return false;
}

bool TomarFecha(CajaFecha* caja, int32_t& almacenada) {
  QString texto = caja->Text();
  if (!ValidarFechaIntroducida(texto, BaseIdioma != 0)) {
    caja->setText(FechaPantalla(almacenada));
    // Once the focus change that brought us here is over.
    QMetaObject::invokeMethod(
        caja, [caja] { caja->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    return false;
  }
  // The box is read again because texto has lost its placeholders, and FechaAAAAMMDD knows an
  // empty date, stored as 0, by them.
  const int32_t fecha = FechaAAAAMMDD(caja->Text());
  // Leaving the box with the same date, or still empty over a stored 0, is no change.
  if (fecha == almacenada) return false;
  almacenada = fecha;
  return true;
}
