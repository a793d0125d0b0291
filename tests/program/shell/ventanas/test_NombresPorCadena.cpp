// Every name the program still calls by string exists on its target: the
// members called through LlamarPorNombre, the properties read and written
// through LeerPropiedad and EscribirPropiedad, the models fetched from
// RegistroModelos and the windows opened by name. The tables below say what
// each name reaches; a scan of the program's sources finds every name used,
// so that a renamed member, or a new call by name that the tables do not
// know, fails here and not in the user's hands.
#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/frmValidacionFichero_718.h"
#include "program/records/ctrDatosPro.h"
#include "program/records/ctrDeclarado.h"
#include "program/records/ctrDpdoi.h"
#include "program/records/ctrDpfe.h"
#include "program/records/ctrDpfr.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/returns/frmDeclarante_718.h"
#include "program/shell/ventanas/RegistroModelos.h"
#include "program/shell/ventanas/RegistroVentanas.h"

namespace {

struct Miembro {
  const QMetaObject* destino;
  const char* firma;
};

// The members called by name, on the classes they are called on.
const Miembro kMiembros[] = {
    // The recent declarants of the main window's menu.
    {&cDeclarante::staticMetaObject, "ObtenerUltimosDeclarantes()"},
    // The file-choice control tells the validation window of each choice.
    {&frmValidacionFichero_718::staticMetaObject, "HabilitarDVD()"},
};

// The pop-up code list hands its choice to its owner by the name
// SelValorLista: every window or control that opens one.
const QMetaObject* const kDuenosListas[] = {
    &ctrDatosPro::staticMetaObject,       &ctrDeclarado::staticMetaObject,
    &ctrDpfe::staticMetaObject,           &ctrDpfr::staticMetaObject,
    &ctrDpdoi::staticMetaObject,          &frmDeclaraciones_718::staticMetaObject,
    &frmDeclarante_718::staticMetaObject,
};
constexpr const char* kEleccionLista = "SelValorLista(QTreeWidget*)";

struct Propiedad {
  const char* modelo;
  const char* nombre;
};

// The properties read or written by name, on the models they belong to.
const Propiedad kPropiedades[] = {
    {"objDeclarante", "NIF"},
    {"objDeclarante", "vBufferUltimos"},
    {"objListaDeclaraciones", "Ejercicio"},
    {"objListaDeclaraciones", "Periodo"},
};

// The string literal that is the argument number `argumento` (from 0) of the
// call whose opening parenthesis ends at `inicio`; empty when that argument
// is no plain literal. Nested parentheses and literals in the arguments
// before it are skipped.
QString ArgumentoLiteral(const QString& texto, qsizetype inicio, int argumento) {
  int profundidad = 0;
  int actual = 0;
  for (qsizetype i = inicio; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == u'"') {
      const qsizetype fin = texto.indexOf(u'"', i + 1);
      if (fin < 0) return {};
      if (profundidad == 0 && actual == argumento) {
        // Only a literal that is the whole argument.
        qsizetype despues = fin + 1;
        while (despues < texto.size() && texto[despues].isSpace()) ++despues;
        if (despues < texto.size() && (texto[despues] == u',' || texto[despues] == u')'))
          return texto.mid(i + 1, fin - i - 1);
        return {};
      }
      i = fin;
    } else if (c == u'(') {
      ++profundidad;
    } else if (c == u')') {
      if (profundidad == 0) return {};
      --profundidad;
    } else if (c == u',' && profundidad == 0) {
      if (++actual > argumento) return {};
    }
  }
  return {};
}

// The names passed as argument `argumento` to every call of a function that
// `llamada` matches (the pattern ends at its opening parenthesis). A call
// whose argument is no literal gives the empty name.
QStringList Nombres(const QString& texto, const QRegularExpression& llamada, int argumento) {
  QStringList nombres;
  for (const QRegularExpressionMatch& m : llamada.globalMatch(texto))
    nombres << ArgumentoLiteral(texto, m.capturedEnd(), argumento);
  return nombres;
}

// A name wrapped as QStringLiteral("...") or QLatin1String("...").
QStringList NombresEnvueltos(const QString& texto, const QString& funciones) {
  QStringList nombres;
  const QRegularExpression llamada(QStringLiteral("\\b(?:%1)\\(\\s*Q(?:StringLiteral|Latin1String)"
                                                  "\\(\\s*\"([^\"]*)\"\\s*\\)")
                                       .arg(funciones));
  for (const QRegularExpressionMatch& m : llamada.globalMatch(texto)) nombres << m.captured(1);
  return nombres;
}

// What the program's sources call by string, file by file.
struct Usos {
  QSet<QString> miembros;
  QSet<QString> propiedades;
  QSet<QString> modelos;
  QSet<QString> ventanas;
  // The files that open a pop-up code list.
  QStringList duenosListas;
};

Usos Buscar(const QString& texto, const QString& archivo, Usos usos = {}) {
  static const QRegularExpression llamar(
      QStringLiteral("\\bLlamarPorNombre(?:ConResultado<[^>]*>)?\\("));
  static const QRegularExpression propiedad(
      QStringLiteral("\\b(?:LeerPropiedad|EscribirPropiedad)\\("));
  for (const QString& n : Nombres(texto, llamar, 1)) usos.miembros << n;
  for (const QString& n : Nombres(texto, propiedad, 1)) usos.propiedades << n;
  for (const QString& n : NombresEnvueltos(texto, QStringLiteral("RegistroModelos::Obtener")))
    usos.modelos << n;
  for (const QString& n : NombresEnvueltos(
           texto, QStringLiteral("MostrarVentana|Cambiar|Entregar|RegistroVentanas::Crear|"
                                 "Anfitrion")))
    usos.ventanas << n;
  if (texto.contains(QStringLiteral("frmContenedorLista_718::Mostrar(this")))
    usos.duenosListas << archivo;
  return usos;
}

Usos BuscarEnElPrograma() {
  // Where the calls by name are defined, not made.
  const QStringList definiciones = {QStringLiteral("shell/ventanas/LlamadaPorNombre.h"),
                                    QStringLiteral("shell/ventanas/RegistroModelos.h"),
                                    QStringLiteral("shell/ventanas/RegistroModelos.cpp")};
  const QString raiz = QStringLiteral(M718_SOURCE_DIR "/program/");
  Usos usos;
  QDirIterator it(raiz, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    if (definiciones.contains(ruta.mid(raiz.size()))) continue;
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << archivo.fileName().toStdString();
    usos = Buscar(QString::fromUtf8(archivo.readAll()), it.fileInfo().completeBaseName(),
                  std::move(usos));
  }
  return usos;
}

bool TieneMiembro(const QMetaObject* destino, const char* firma) {
  return destino->indexOfMethod(QMetaObject::normalizedSignature(firma).constData()) >= 0;
}

// The member names of the tables, without their arguments.
QSet<QString> NombresDeLasTablas() {
  QSet<QString> nombres;
  for (const Miembro& m : kMiembros) nombres << QString::fromLatin1(m.firma).section(u'(', 0, 0);
  nombres << QString::fromLatin1(kEleccionLista).section(u'(', 0, 0);
  return nombres;
}

TEST(NombresPorCadena, TheScanFindsTheNamesOfEveryKindOfCall) {
  const Usos usos = Buscar(QStringLiteral(R"(
      LlamarPorNombre(frm.data(), "SelValorLista", lista);
      LlamarPorNombreConResultado<bool>(Obtener(QStringLiteral("a"), 2), "Enviar", this);
      LlamarPorNombre(objeto, miembro);
      EscribirPropiedad(RegistroModelos::Obtener(QStringLiteral("objX")), "Modo", f(1, 2));
      LeerPropiedad(modelo, "NIF").toString();
      MostrarVentana(QStringLiteral("frmUno_718"));
      Cambiar( QLatin1String("frmDos_718") );
      frmContenedorLista_718::Mostrar(this, punto, clave);
  )"),
                           QStringLiteral("ctrPrueba"));
  EXPECT_EQ(usos.miembros,
            (QSet<QString>{QStringLiteral("SelValorLista"), QStringLiteral("Enviar"), QString()}));
  EXPECT_EQ(usos.propiedades, (QSet<QString>{QStringLiteral("Modo"), QStringLiteral("NIF")}));
  EXPECT_EQ(usos.modelos, (QSet<QString>{QStringLiteral("objX")}));
  EXPECT_EQ(usos.ventanas,
            (QSet<QString>{QStringLiteral("frmUno_718"), QStringLiteral("frmDos_718")}));
  EXPECT_EQ(usos.duenosListas, QStringList{QStringLiteral("ctrPrueba")});
}

TEST(NombresPorCadena, EveryMemberCalledByNameExistsOnItsTarget) {
  for (const Miembro& m : kMiembros)
    EXPECT_TRUE(TieneMiembro(m.destino, m.firma)) << m.destino->className() << "::" << m.firma;
  for (const QMetaObject* dueno : kDuenosListas)
    EXPECT_TRUE(TieneMiembro(dueno, kEleccionLista)) << dueno->className();
}

TEST(NombresPorCadena, EveryMemberNameInTheCodeIsInTheTables) {
  const QSet<QString> conocidos = NombresDeLasTablas();
  const Usos usos = BuscarEnElPrograma();
  EXPECT_FALSE(usos.miembros.isEmpty());
  for (const QString& nombre : usos.miembros)
    EXPECT_TRUE(conocidos.contains(nombre))
        << (nombre.isEmpty() ? "a member name that is no literal" : nombre.toStdString());
}

TEST(NombresPorCadena, EveryOwnerOfAPopUpListIsInTheTable) {
  QSet<QString> clases;
  for (const QMetaObject* dueno : kDuenosListas) clases << QString::fromLatin1(dueno->className());
  const Usos usos = BuscarEnElPrograma();
  EXPECT_FALSE(usos.duenosListas.isEmpty());
  for (const QString& archivo : usos.duenosListas) {
    // A class's members may spread over files named after it and a part.
    const bool conocido = clases.contains(archivo) || clases.contains(archivo.section(u'_', 0, -2));
    EXPECT_TRUE(conocido) << archivo.toStdString();
  }
}

TEST(NombresPorCadena, EveryPropertyUsedByNameExistsOnItsModel) {
  QSet<QString> conocidas;
  for (const Propiedad& p : kPropiedades) {
    conocidas << QString::fromLatin1(p.nombre);
    const QObject* modelo = RegistroModelos::Obtener(QLatin1String(p.modelo));
    EXPECT_GE(modelo->metaObject()->indexOfProperty(p.nombre), 0) << p.modelo << "." << p.nombre;
  }
  for (const QString& nombre : BuscarEnElPrograma().propiedades)
    EXPECT_TRUE(conocidas.contains(nombre))
        << (nombre.isEmpty() ? "a property name that is no literal" : nombre.toStdString());
}

TEST(NombresPorCadena, EveryModelAndWindowNamedInTheCodeIsRegistered) {
  const Usos usos = BuscarEnElPrograma();
  EXPECT_FALSE(usos.modelos.isEmpty());
  EXPECT_FALSE(usos.ventanas.isEmpty());
  for (const QString& modelo : usos.modelos) {
    EXPECT_NO_THROW(RegistroModelos::Obtener(modelo)) << modelo.toStdString();
  }
  for (const QString& ventana : usos.ventanas)
    EXPECT_TRUE(RegistroVentanas::Existe(ventana)) << ventana.toStdString();
}

}  // namespace
