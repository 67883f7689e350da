/*
 * Runs the command-line application in-process, capturing its exit status and both output streams
 * as strings.
 */
#include "tests/unit/cli/CliRunner.h"

#include "cli/CliApplication.h"

#include <QTextStream>

CliRun runCli(const QStringList& arguments)
{
    CliRun run;
    QTextStream out(&run.out), err(&run.err);
    CliStreams streams{out, err};
    run.status = CliApplication().run(arguments, streams);
    out.flush();
    err.flush();
    return run;
}
