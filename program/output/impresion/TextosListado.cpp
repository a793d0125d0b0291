#include "program/output/impresion/TextosListado.h"

#include "library/data/Conversiones.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/NombresPeriodo.h"

namespace TextosListado {

namespace {

bool EnCastellano() { return BaseIdioma == 0; }

QString Numero(const Kendrum::Valor& valor) {
  return valor.Texto().trimmed().isEmpty() ? QString() : QString::number(Kendrum::CLngLng(valor));
}

}  // namespace

QString Mayusculas(int id) { return Texto(id).toUpper(); }

QString Titulo(const CabeceraListado& c) {
  QString tipo;
  if (c.Complementaria == QStringLiteral("C"))
    tipo = QStringLiteral(" ") + Mayusculas(236) + QStringLiteral(" - ") +
           QString::number(c.DeclAnterior);
  else if (c.Sustitutiva == QStringLiteral("S"))
    tipo = QStringLiteral(" ") + Mayusculas(235) + QStringLiteral(" - ") +
           QString::number(c.DeclAnterior);
  return Mayusculas(436) + tipo;
}

QString FechaHora(const QDateTime& momento) {
  const QDate dia = momento.date();
  QString fecha = Mayusculas(435);
  fecha.replace(QStringLiteral("YYYY"),
                QStringLiteral("%1").arg(dia.year(), 4, 10, QLatin1Char('0')));
  fecha.replace(QStringLiteral("MM"),
                QStringLiteral("%1").arg(dia.month(), 2, 10, QLatin1Char('0')));
  fecha.replace(QStringLiteral("DD"), QStringLiteral("%1").arg(dia.day(), 2, 10, QLatin1Char('0')));
  return fecha + u' ' + momento.time().toString(QStringLiteral("hh:mm:ss"));
}

QString ItemNif(const CabeceraListado& c) { return Mayusculas(136) + QStringLiteral(": ") + c.NIF; }

QString ItemNombre(const CabeceraListado& c) {
  return Mayusculas(189) + QStringLiteral(": ") + c.nombre.left(28);
}

QString ItemEjercicio(const CabeceraListado& c) {
  return Mayusculas(192) + QStringLiteral(": ") + QString::number(c.Ejercicio);
}

QString ItemPeriodo(const CabeceraListado& c) {
  return Mayusculas(204) + QStringLiteral(": ") + NombrePeriodo(c.Periodo, c.Periodicidad).Texto();
}

QString ItemSecuencia(const CabeceraListado& c) {
  return Mayusculas(345) + QStringLiteral(": ") + QString::number(c.SECDECI);
}

QString TextoPagina(int64_t pagina) {
  return EnCastellano() ? QStringLiteral("PAGINA: ") + QString::number(pagina)
                        : QString::number(pagina) + QStringLiteral(" ORR.");
}

QString LineaSeccion(const Kendrum::Matriz& peticion, int k) {
  const QString primera = QString::number(Kendrum::CLngLng(peticion(1, k)) + 1);
  const QString ultima = QString::number(Kendrum::CLngLng(peticion(2, k)) + 1);
  const bool castellano = EnCastellano();
  return Mayusculas(440) + QStringLiteral("  ") + primera +
         (castellano ? QStringLiteral(" A ") : QStringLiteral("TIK ")) + ultima +
         (castellano ? QStringLiteral(" DE ") : QStringLiteral("RA GUZTIRA ")) +
         peticion(3, k).Texto();
}

QString LetraOperacion() { return EnCastellano() ? QStringLiteral("O") : QStringLiteral("E"); }

QString FechaRegistro(const Kendrum::Valor& fecha) {
  const QString digitos = Numero(fecha);
  if (digitos.isEmpty() || digitos.toLongLong() <= 0) return {};
  const QString anio = digitos.left(4);
  const QString mes = digitos.mid(4, 2);
  const QString dia = digitos.right(2);
  return EnCastellano() ? dia + u'-' + mes + u'-' + anio : anio + u'-' + mes + u'-' + dia;
}

int64_t Centesimas(const Kendrum::Valor& importe) {
  return importe.Texto().trimmed().isEmpty() ? 0 : Kendrum::CLngLng(importe);
}

void RecorrerSeccion(const Kendrum::Matriz& lineas, const QString& clave,
                     const std::function<void(int linea)>& listar) {
  bool listada = false;
  for (int i = lineas.LBound(2); i <= lineas.UBound(2); ++i) {
    if (lineas(0, i).Texto() == clave) {
      listar(i);
      listada = true;
    } else if (listada) {
      return;
    }
  }
}

}  // namespace TextosListado
