#include "core/history/DrawAttributes.h"

#include "core/Game.h"

#include <algorithm>

namespace {
const QString kOdd = QStringLiteral("奇");
const QString kEven = QStringLiteral("偶");
const QString kBig = QStringLiteral("大");
const QString kSmall = QStringLiteral("小");
} // namespace

QString ballText(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool isComposite(int n)
{
    for (int d = 2; d <= n / 2; ++d)
        if (n % d == 0)
            return true;
    return false;
}

int acValue(const int *reds)
{
    bool seen[Game::kRedBalls + 1] = {};
    for (int i = 0; i < Game::kRedsPerBet; ++i)
        for (int j = i + 1; j < Game::kRedsPerBet; ++j) {
            const int d = reds[j] > reds[i] ? reds[j] - reds[i] : reds[i] - reds[j];
            if (d >= 0 && d <= Game::kRedBalls)
                seen[d] = true;
        }
    int count = 0;
    for (bool s : seen)
        count += s ? 1 : 0;
    return count - 5;
}

QVariant DrawAttributes::value(const QString &column) const
{
    for (const auto *row : {&dataRow, &appendRow})
        for (const ColumnValue &cv : *row)
            if (cv.column.compare(column, Qt::CaseInsensitive) == 0)
                return cv.value;
    return QVariant();
}

namespace {

// What the six reds add up to, counted once for both rows.
struct RedCounts {
    int sum = 0;            // lheshu
    int odd = 0;
    int small = 0;          // 01..11
    int middle = 0;         // 12..22
    int big = 0;            // 23..33
    int composite = 0;      // zhishu
    int unitsSum = 0;       // weihe
    int bigHalf = 0;        // 17..33
    QString oddPattern;     // hjiouxingtai: 1 for an odd red, in draw order
    QString bigHalfPattern; // hdaxiaoxingtai: 1 for a red of 17..33
    QString oddEvenRatio;   // jishu, "odd:even"
    QString zoneRatio;      // dashu, "big:middle:small"
    int ac = 0;
    int extremeGap = 0;     // jicha: highest red minus lowest
    int extremeSum = 0;     // jihe: highest red plus lowest
};

RedCounts countReds(const std::array<int, 6> &reds)
{
    RedCounts c;
    for (int r : reds) {
        c.sum += r;
        c.odd += r % 2;
        c.small += r <= Game::kRedSmallLast ? 1 : 0;
        c.big += r >= Game::kRedBigFirst ? 1 : 0;
        c.composite += isComposite(r) ? 1 : 0;
        c.unitsSum += ballText(r).at(1).digitValue();
        c.oddPattern += r % 2 ? QLatin1Char('1') : QLatin1Char('0');
        c.bigHalfPattern += r >= Game::kRedBigHalfFirst ? QLatin1Char('1') : QLatin1Char('0');
        c.bigHalf += r >= Game::kRedBigHalfFirst ? 1 : 0;
    }
    c.middle = Game::kRedsPerBet - c.small - c.big;
    c.oddEvenRatio = QStringLiteral("%1:%2").arg(c.odd).arg(Game::kRedsPerBet - c.odd);
    c.zoneRatio = QStringLiteral("%1:%2:%3").arg(c.big).arg(c.middle).arg(c.small);
    c.ac = acValue(reds);
    c.extremeGap = reds[5] - reds[0];
    c.extremeSum = reds[5] + reds[0];
    return c;
}

// The values both rows hold, from lheshu on; data and append list them in orders of their own.
void appendShared(QVector<ColumnValue> &row, const RedCounts &c, bool acBeforeRatios)
{
    if (acBeforeRatios)
        row.append({QStringLiteral("ac"), c.ac});
    row.append({QStringLiteral("jishu"), c.oddEvenRatio});
    row.append({QStringLiteral("dashu"), c.zoneRatio});
    row.append({QStringLiteral("zhishu"), QString::number(c.composite)});
    if (!acBeforeRatios)
        row.append({QStringLiteral("ac"), c.ac});
    row.append({QStringLiteral("jicha"), c.extremeGap});
    row.append({QStringLiteral("jihe"), c.extremeSum});
    row.append({QStringLiteral("weihe"), c.unitsSum});
}

void appendDrawnBalls(QVector<ColumnValue> &row, const std::array<int, 6> &reds, int blue)
{
    for (int i = 0; i < Game::kRedsPerBet; ++i)
        row.append({QStringLiteral("c%1").arg(i + 1), ballText(reds[i])});
    row.append({QStringLiteral("c7"), ballText(blue)});
}

QVector<ColumnValue> dataRowOf(const QString &qishu, const std::array<int, 6> &reds, int blue, const RedCounts &c,
                               const QString &extra)
{
    QVector<ColumnValue> d;
    d.append({QStringLiteral("qishu"), qishu});
    for (int r : reds)
        d.append({QStringLiteral("a%1").arg(r), ballText(r)});
    d.append({QStringLiteral("b%1").arg(blue), ballText(blue)});
    d.append({QStringLiteral("lheshu"), c.sum});
    appendDrawnBalls(d, reds, blue);
    appendShared(d, c, false);
    if (!extra.isEmpty())
        d.append({QStringLiteral("lxingqitian"), extra});
    return d;
}

// The gaps between neighbouring reds, the wrap from the highest back to the lowest included.
struct RedGaps {
    int largest = 0; // zdlingju
    int sum = 0;     // lingjuhe
};
RedGaps gapsOf(const std::array<int, 6> &reds)
{
    RedGaps g;
    g.largest = reds[0] + Game::kRedBalls - reds[5];
    g.sum = g.largest;
    for (int i = 1; i < Game::kRedsPerBet; ++i) {
        const int gap = reds[i] - reds[i - 1];
        g.sum += gap;
        g.largest = std::max(g.largest, gap);
    }
    return g;
}

// The blue's classes: each sets one column of a pair or a set (lji or lou, l01..l04, ...).
void appendBlueClasses(QVector<ColumnValue> &p, int blue)
{
    if (blue % 2)
        p.append({QStringLiteral("lji"), kOdd});
    else
        p.append({QStringLiteral("lou"), kEven});
    const int zone = (blue - 1) / Game::kBlueZoneSize + 1;
    p.append({QStringLiteral("l0%1").arg(zone), QString::number(zone)});
    if (isComposite(blue))
        p.append({QStringLiteral("llheshu"), QStringLiteral("合")});
    else
        p.append({QStringLiteral("lzhihu"), QStringLiteral("质")});
    switch (blue % 3) {
    case 0: p.append({QStringLiteral("llinglu"), QStringLiteral("0")}); break;
    case 1: p.append({QStringLiteral("lyilu"), QStringLiteral("1")}); break;
    default: p.append({QStringLiteral("lerlu"), QStringLiteral("2")}); break;
    }
    if (blue < Game::kBlueBigHalfFirst)
        p.append({QStringLiteral("lxiaoshu"), kSmall});
    else
        p.append({QStringLiteral("ldashu"), kBig});
}

// Each red's odd/even and big/small half, and the patterns and ratios of the six.
void appendRedHalves(QVector<ColumnValue> &p, const std::array<int, 6> &reds, int blue, const RedCounts &c)
{
    const int n = Game::kRedsPerBet;
    for (int i = 0; i < n; ++i)
        p.append({QStringLiteral("hjiou%1").arg(i + 1, 2, 10, QLatin1Char('0')), reds[i] % 2 ? kOdd : kEven});
    p.append({QStringLiteral("ljioufenxi"), blue % 2 ? kOdd : kEven});
    p.append({QStringLiteral("hjiouxingtai"), c.oddPattern});
    p.append({QStringLiteral("hjioubi"), QStringLiteral("%1 : %2").arg(c.odd).arg(n - c.odd)});
    for (int i = 0; i < n; ++i)
        p.append({QStringLiteral("hdaxiao%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                  reds[i] >= Game::kRedBigHalfFirst ? kBig : kSmall});
    p.append({QStringLiteral("ldaxiaofenxi"), blue >= Game::kBlueBigHalfFirst ? kBig : kSmall});
    p.append({QStringLiteral("hdaxiaoxingtai"), c.bigHalfPattern});
    p.append({QStringLiteral("hdaxiaobi"), QStringLiteral("%1 : %2").arg(c.bigHalf).arg(n - c.bigHalf)});
}

QVector<ColumnValue> appendRowOf(const QString &qishu, const std::array<int, 6> &reds, int blue, const RedCounts &c,
                                 const QString &extra)
{
    QVector<ColumnValue> p;
    p.append({QStringLiteral("qishu"), qishu});
    p.append({QStringLiteral("lheshu"), c.sum});
    appendDrawnBalls(p, reds, blue);
    appendShared(p, c, true);
    if (!extra.isEmpty())
        p.append({QStringLiteral("lxingqitian"), extra});
    const RedGaps gaps = gapsOf(reds);
    p.append({QStringLiteral("zdlingju"), QString::number(gaps.largest)});
    p.append({QStringLiteral("lingjuhe"), QString::number(gaps.sum)});
    appendBlueClasses(p, blue);
    appendRedHalves(p, reds, blue, c);
    return p;
}

} // namespace

DrawAttributes computeDrawAttributes(const QString &qishu, const std::array<int, 6> &reds, int blue,
                                     const QString &extraText)
{
    // The extra number is stored as typed, and only when its value is a blue ball.
    bool extraOk = false;
    const int extra = extraText.toInt(&extraOk);
    const QString storedExtra = extraOk && extra >= 1 && extra <= Game::kBlueBalls ? extraText : QString();
    const RedCounts counts = countReds(reds);
    DrawAttributes a;
    a.dataRow = dataRowOf(qishu, reds, blue, counts, storedExtra);
    a.appendRow = appendRowOf(qishu, reds, blue, counts, storedExtra);
    return a;
}
