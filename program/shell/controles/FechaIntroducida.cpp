#include "program/shell/controles/FechaIntroducida.h"

#include <QMessageBox>
#include <QPushButton>

#include "library/data/Conversiones.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/dialogos/Puntero.h"

namespace {

// A part of a date is a number when, trimmed, it is digits only.
bool EsNumero(const QString& parte) {
  const QString cifras = Kendrum::Recortar(parte);
  if (cifras.isEmpty()) return false;
  for (const QChar c : cifras)
    if (c < u'0' || c > u'9') return false;
  return true;
}

int DiasDelMes(int mes, int anio) {
  switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      // The calendar's own rule: 2100 has no 29 February, so a date this
      // check lets pass always converts to a stored date.
      return (anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0)) ? 29 : 28;
    default:
      return 31;
  }
}

bool FechaCorrecta(const QString& texto, bool euskera) {
  const std::array<QString, 51> partes = PartirFecha(texto);
  if (Kendrum::Recortar(texto).size() > 10) return false;
  const qsizetype numeroPartes = 1 + texto.count(u'/');
  const qsizetype cifras = (partes[1] + partes[2] + partes[3]).size();
  if ((cifras >= 1 && cifras != 8) || numeroPartes != 3) return false;
  const QString& dia = euskera ? partes[3] : partes[1];
  const QString& mes = partes[2];
  const QString& anio = euskera ? partes[1] : partes[3];
  if (Kendrum::Recortar(dia).isEmpty() && Kendrum::Recortar(mes).isEmpty() &&
      Kendrum::Recortar(anio).isEmpty())
    return true;
  if (!EsNumero(dia) || !EsNumero(mes) || !EsNumero(anio)) return false;
  const int numeroMes = Kendrum::Recortar(mes).toInt();
  if (numeroMes < 1 || numeroMes > 12) return false;
  const int numeroDia = Kendrum::Recortar(dia).toInt();
  return numeroDia >= 1 && numeroDia <= DiasDelMes(numeroMes, Kendrum::Recortar(anio).toInt());
}

void AvisarFechaIncorrecta() {
  const auto texto = [](int id) { return TablaCadenas::Texto(BaseIdioma + id); };
  QMessageBox aviso(QMessageBox::Warning, texto(233), texto(232), QMessageBox::Ok,
                    VentanaPropietaria());
  aviso.setObjectName(QStringLiteral("msgFechaIncorrecta"));
  aviso.button(QMessageBox::Ok)->setText(texto(106));
  aviso.exec();
}

}  // namespace

std::array<QString, 51> PartirFecha(const QString& texto) {
  std::array<QString, 51> partes;
  size_t parte = 1;
  for (const QChar c : texto) {
    if (c == u'/')
      ++parte;
    else if (parte < partes.size())
      partes[parte] += c;
  }
  return partes;
}

bool ValidarFechaIntroducida(QString& texto, bool euskera) {
  texto.remove(u'_');
  if (FechaCorrecta(texto, euskera)) return true;
  AvisarFechaIncorrecta();
  return false;
}
