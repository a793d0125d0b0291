#include "library/data/cTraspaso.h"

#include <QSet>
#include <QStringList>

#include "library/data/Fallo.h"
#include "library/data/Mensajes.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cTraspaso, "Kendrum.cTraspaso")

namespace {

constexpr long FalloElementoNoEncontrado = 3265;  // item not found in this collection

struct Columna {
  QString nombre;
  QString tipo;          // with its default: number columns 0, text columns none
  QString valorInicial;  // what the existing rows get
};

struct Grupo {
  QString tabla;
  QList<Columna> columnas;
};

const QString kNumero0 = QStringLiteral("0");
const QString kTextoVacio = QStringLiteral("''");

// Issued invoices from exercise 2012; the cash criterion from 2014.
const QList<Grupo>& Grupos() {
  static const QList<Grupo> grupos = {
      {QStringLiteral("tdpfe"),
       {{"SDI", "NUMERIC DEFAULT 0", kNumero0},
        {"REFCAT", "VARCHAR(25)", kTextoVacio},
        {"IPM", "NUMERIC DEFAULT 0", kNumero0},
        {"EJERMET", "INTEGER DEFAULT 0", kNumero0},
        {"IPPTDI", "NUMERIC DEFAULT 0", kNumero0}}},
      {QStringLiteral("tdpfe"),
       {{"MC", "VARCHAR(1)", kTextoVacio},
        {"MC_CC", "VARCHAR(32)", kTextoVacio},
        {"FMC", "INTEGER DEFAULT 0", kNumero0},
        {"IC", "NUMERIC DEFAULT 0", kNumero0},
        {"MAR", "VARCHAR(1)", kTextoVacio}}},
      {QStringLiteral("tdpfr"),
       {{"MP", "VARCHAR(1)", kTextoVacio},
        {"MP_CC", "VARCHAR(32)", kTextoVacio},
        {"FMP", "INTEGER DEFAULT 0", kNumero0},
        {"IP", "NUMERIC DEFAULT 0", kNumero0},
        {"MAR", "VARCHAR(1)", kTextoVacio}}},
  };
  return grupos;
}

// The upper-cased names of the table's columns; a missing table is a fault.
QSet<QString> ColumnasDe(cConexionDAO& conexion, const QString& tabla) {
  QSet<QString> nombres;
  auto rs = conexion.openRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(tabla));
  for (; !rs->EsFin(); rs->MoveNext())
    nombres.insert(rs->Campo(QStringLiteral("name")).toString().toUpper());
  rs->Close();
  if (nombres.isEmpty())
    throw Fallo(FalloElementoNoEncontrado, kOrigenKendrum,
                QStringLiteral("No se encuentra la tabla '%1'.").arg(tabla));
  return nombres;
}

void AnadirColumnas(cConexionDAO& conexion, const QString& tabla, const QList<Columna>& faltan) {
  cConexionDAO::Transaccion transaccion(conexion);
  QStringList asignaciones;
  for (const Columna& c : faltan) {
    conexion.execute(
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(tabla, c.nombre, c.tipo));
    asignaciones << c.nombre + QStringLiteral(" = ") + c.valorInicial;
  }
  conexion.execute(
      QStringLiteral("UPDATE %1 SET %2").arg(tabla, asignaciones.join(QStringLiteral(", "))));
  transaccion.Confirmar();
}

// The index that totals and counts per book of a large return read alone;
// databases made before it get it here.
void AnadirIndiceTotales(cConexionDAO& conexion) {
  try {
    conexion.execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS tOperadores_Totales "
                       "ON tOperadores (CSCI, CDTL, BIMP, CUOTA, IMPTF, BASEIMPCOSTE)"));
  } catch (const Fallo&) {
    // Without it every total is still right, only slower.
    MostrarMensajeCritico(
        QStringLiteral("Se ha producido un error al crear el índice de la tabla."),
        QStringLiteral("Kendrum"));
  }
}

}  // namespace

bool cTraspaso::Traspaso() {
  ConLugar(QStringLiteral("cTraspaso.Traspaso "), [&] {
    cConexionDAO& conexion = ConexionGlobal();
    conexion.mdb(bd718mod);
    conexion.InicializaBD(mdbmod);
    for (const Grupo& grupo : Grupos()) {
      const QSet<QString> existentes = ColumnasDe(conexion, grupo.tabla);
      QList<Columna> faltan;
      for (const Columna& c : grupo.columnas)
        if (!existentes.contains(c.nombre.toUpper())) faltan << c;
      if (faltan.isEmpty()) continue;
      try {
        AnadirColumnas(conexion, grupo.tabla, faltan);
      } catch (const Fallo&) {
        // The group was undone whole; the next start adds it again.
        MostrarMensajeCritico(
            QStringLiteral("Se ha producido un error al crear los campos de la tabla."),
            QStringLiteral("Kendrum"));
      }
    }
    AnadirIndiceTotales(conexion);
    conexion.Cerrar();
  });
  return false;
}

}  // namespace Kendrum
