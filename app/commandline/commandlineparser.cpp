/*
 * Splits the arguments in one pass starting at the second one, so the program path stays only in
 * arguments(). A flag records that the options have ended; after that, every argument is
 * positional.
 */
#include "commandline/commandlineparser.h"

namespace {

const QString optionPrefix = QStringLiteral("--");
const QChar quote = QLatin1Char('"');

QString withoutEnclosingQuotes(const QString &value)
{
    // The size check keeps a lone '"' as it is, although it both starts and ends with a quote.
    if (value.size() >= 2 && value.startsWith(quote) && value.endsWith(quote))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

CommandLineParser::CommandLineParser(const QStringList &arguments) : arguments_(arguments)
{
    bool optionsEnded = false;
    for (int index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (!optionsEnded && argument == optionPrefix) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(optionPrefix)) {
            // Only the first '=' separates name from value: "--a=b=c" splits to "a", "b", "c", and
            // rejoining the rest gives "b=c". "--pipe" leaves nothing to rejoin, so its value is
            // empty.
            QStringList parts = argument.mid(optionPrefix.size()).split(QLatin1Char('='));
            const QString name = parts.takeFirst();
            options_[name] = withoutEnclosingQuotes(parts.join(QLatin1Char('=')));
        } else {
            positionals_.append(argument);
            optionsEnded = true;
        }
    }
}
