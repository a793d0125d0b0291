#pragma once
// A user database damaged as a failing disk damages it: the root page of
// tOperadores overwritten with noise, the rest of the file intact.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace Prueba {

inline void DanarBase(const QString& ruta) {
  const QString nombre = QStringLiteral("danar-base");
  int pagina = 0, tamano = 0;
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    base.setDatabaseName(ruta);
    ASSERT_TRUE(base.open());
    QSqlQuery q(base);
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tOperadores'")) &&
        q.next());
    pagina = q.value(0).toInt();
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
    tamano = q.value(0).toInt();
  }
  QSqlDatabase::removeDatabase(nombre);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(qint64(pagina - 1) * tamano);
  f.write(QByteArray(tamano, '\xA5'));
}

}  // namespace Prueba
