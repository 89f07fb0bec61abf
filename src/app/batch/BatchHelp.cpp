/*
 * Holds the runner's help texts as constant strings. The usage lines are a macro because the
 * compiler can join neighbouring string literals but not a const char* variable, and both
 * kBatchSynopsis and kBatchUsage begin with them. The parser reads none of this text: it works
 * from kOptionRules in BatchOptions.cpp, so an option that is added, renamed or given another
 * range there has to be changed here by hand as well.
 */
#include "BatchHelp.h"

namespace velmora {

// The help is the runner's manual page too: help2man reads it (GNU layout:
// the "Usage:" lines, option lines indented with descriptions from one
// column, "Heading:" lines for groups), so it keeps that shape.
#define VELMORA_BATCH_SYNOPSIS \
  "Usage: velmora-batch [OPTION]... (INPUT.velm | --square)\n" \
  "  or:  velmora-batch --sweep POINTS.csv --summary OUT.csv [OPTION]...\n" \
  "                      [INPUT.velm | --square]\n" \
  "  or:  velmora-batch --from RUN.h5 --at S [--out FILE] [--listing KIND]\n" \
  "  or:  velmora-batch (--help | --version)\n"

// The usage lines end in their own newline, so a caller can print this as it stands and go
// straight on with kBatchTryHelp. Continuation lines begin with "  or:" to line up under "Usage:",
// and the sweep form runs over two lines of text. An edit to the macro reaches the short and the
// full help together.
const char* const kBatchSynopsis = VELMORA_BATCH_SYNOPSIS;

// The raw literal follows the macro's last newline directly, so its first words start a new line.
// Inside it, line breaks and quotes stand as typed, and a closing parenthesis directly followed by
// a double quote would end the string early. Descriptions start after 28 characters; "--engine
// reference|fast" with its indent already takes 29, so its description begins on the next line.
// The limits repeat kMaxSteps, kMaxThreads, kMaxTrails and kMaxFps of the parser, and the 16384 of
// TakeSize.
const char* const kBatchUsage = VELMORA_BATCH_SYNOPSIS R"(Run a taon document, or the easy square, for a number of steps without a
window, by the step rules of the windows; then print a listing and write the
final state as a document. The same input and options give the same bytes on
every run and with any number of threads.

Without options a run starts as the main window does: edition 2010B, Blockade
on, Cool off, Gravoscope, the four force switches off, the time step of the
document. Numbers take '.' as the decimal separator and must be finite. A
value may also be joined to its option by '=', as in --steps=100.

Input:
  INPUT.velm                the taon document to start from
      --square              start from the easy square instead of a document
      --                    end of the options: the next argument is
                            INPUT.velm, even when it begins with '-'

The run:
      --steps N             the number of steps, 0 to 2147483647 (default 0)
      --edition 2010B|2010  the edition whose step rules apply (frozen taons,
                            cooling); default 2010B
      --dt VALUE            replace the document's time step Dt
      --set NAME=VALUE      replace Dt or one of the force parameters A1, B1,
                            A2, B2, C2, D2, A3, B3, C3, D3 before the first
                            step, exactly as a document holding the value
                            would; may be repeated, the last one of a name
                            wins; Dt not together with --dt
      --blockade            hold the edition's frozen taons in place
                            (the default)
      --no-blockade         let the frozen taons move
      --cool                damp the velocities at every step (edition 2010B
                            only; default off)
      --taoscope            the Taoscope scheme of the force law, and its
                            colours in pictures (default Gravoscope)
      --gravoscope          the Gravoscope scheme (the default)
      --pe-e-out            the window's force switch "PE, E-out" (default off)
      --pes1-out            the force switch "PES1-out" (default off)
      --pes2-out            the force switch "PES2-out" (default off)
      --v-form              the force switch "v-PE or E" (default off)
      --engine reference|fast
                            the step engine; both give the same bits
                            (default fast)
      --threads N           worker threads of the fast engine, 1 to 64
                            (default one per core)

Results:
      --listing coordinates|velocities
                            after the run, print one line per taon on
                            standard output: its number and three values,
                            tab-separated, in the window's number text (empty
                            for an absent taon); default no listing
      --out FILE            write the final state as a taon document, replacing
                            FILE only once it is complete; - writes it to
                            standard output (not with --listing); default none
      --trajectory FILE     write the CSV rows step,taon,x,y,z,vx,vy,vz of the
                            present taons at step 0 and every N steps, each
                            step as soon as it is done; - writes them to
                            standard output; default none. Numbers in files
                            keep every bit: the shortest text that reads back
                            to the same 80-bit value
      --observables FILE    write the CSV rows step,present,kinetic_energy,
                            kinetic_energy_1 .. _3 (by group),
                            momentum_x .. _z, centroid_x .. _z,
                            radius_of_gyration,min_distance of the present
                            taons, each counting as mass 1, at step 0 and
                            every N steps, each as soon as it is done; an
                            empty field where a quantity has no value (no
                            centroid without taons, no distance with fewer
                            than two); - writes them to standard output;
                            default none
      --xyz FILE            write the present taons at step 0 and every N
                            steps as extended XYZ frames (species X, position,
                            velocity, taon number, group; the step and time
                            on each comment line), as OVITO, ASE and VMD read
                            them; - writes them to standard output; default
                            none
      --every N             steps between trajectory rows, quantity rows, XYZ
                            frames, pictures and the frames of a run file, 1
                            to 2147483647 (default 1)

Run files (H5MD, read by h5py, MDAnalysis and other HDF5 tools):
      --run-file FILE       write the run into FILE as it goes: the positions,
                            velocities and presence of the taons at step 0
                            and every N steps, and what recomputes every step
                            done; handed to the system at least once a second
                            (default none)
      --from RUN.h5         run nothing: take the state of a step of the run
                            file RUN.h5, for --out and --listing, bit for bit
                            what a run of that many steps gives
      --at S                the step of --from, 0 to the run's last step

Pictures (drawn offscreen as the main window draws; not in a build without Qt):
      --png FILE            draw the final scene into FILE, in the format its
                            extension names (.png, .jpg, .jpeg, .webp where Qt
                            has it); - writes a PNG to standard output;
                            default none
      --frames DIR          draw DIR/frame-000000.png, frame-000001.png ... at
                            step 0 and every N steps; DIR is made if missing;
                            a DIR that already holds frames is refused;
                            default none
      --overwrite-frames    remove the frames already in DIR first
      --video FILE          film the frames of step 0 and every N steps into
                            FILE, encoded by the ffmpeg program as its
                            extension says: .mp4 (H.264, an odd side padded
                            with one black row or column), .webm (VP9) or
                            .gif (a palette made for the film); FILE is
                            replaced only by a complete film; default none
      --fps F               the film's frames a second, 1 to 240 (default 25)
      --size WxH            the pictures' width and height in pixels, 1 to
                            16384 each (default 703x217, the window's scene)
      --view THETA,PSI,PHI  the three angles of the view in radians
                            (default 0,0,0, the window's start view)
      --scale S             a distance of 1 spans S/2 pixels (default 120)
      --numbers             write the taon numbers, as Show Numbers of Points
                            does (default off)
      --trails N            draw under each taon its path over the last N
                            steps, 0 to 10000, fading with age, in its group
                            colour (default 0, none)
      --colour-by group|speed|kinetic
                            colour the taons by group (the default), by
                            speed or by kinetic energy, with a colour bar and
                            its range in the top-left corner

Sweeps (many runs that differ in their values, on every core):
      --sweep POINTS.csv    run one point per row of POINTS.csv, each exactly
                            as a lone run of this command line with the row's
                            values would run; several points at once, each on
                            one thread (--threads of them, default one per
                            core), in any order
      --summary FILE        write one CSV row per point, in the order of
                            POINTS.csv: label, the point's values, last_step
                            (the last step done), mean_distance (of the
                            present taons from their centroid at that step)
                            and status (ok, or the fault as "step N:
                            MESSAGE"); - writes it to standard output
      --out-dir DIR         write each point's final document as
                            DIR/LABEL.velm (DIR/point-N.velm for row N
                            without a label); DIR is made if missing; a
                            point that faults writes none

POINTS.csv has a header line naming its columns, in any order: Dt, A1, B1,
A2, B2, C2, D2, A3, B3, C3, D3 as --set takes them; document, the document to
start from, a path relative to the folder of POINTS.csv (without it,
INPUT.velm or --square); label, unique and without '/'; edition (2010B or
2010); and the switches blockade, cool, taoscope, pe_e_out, pes1_out,
pes2_out and v_form, 0 or 1. A column a row leaves empty takes the command
line's value. Fields may be quoted as spreadsheets write them; lines may end
in CRLF. An unknown column, a bad value or a duplicate label is a bad command
line, reported with its line and column before the first step. A point that
faults stops alone; the others run on.

Other:
      --quiet               show no progress line
  -h, --help                print this help and exit
      --version             print the version and exit

A run with standard error on a terminal shows there the steps done, the steps
per second and the time left, refreshed a few times a second (a sweep shows
no progress line).

No output may name the input document or another output, under any
spelling or link; such a command line is refused before the first step.

Exit status:
  0  done (a sweep: every point ran through)
  2  a bad command line: the reason and the usage go to standard error
  3  a floating-point fault, reported as "step N: MESSAGE"; no document,
     listing or final picture is written, while the trajectory and quantity
     rows, the XYZ frames, the frames and the film of the steps completed
     before the fault are kept. A picture that cannot be drawn is reported
     as "picture FILE: MESSAGE"; after a complete run the document and the
     listing are written before it. A sweep: a point faulted (the summary
     says which; the others ran)
  4  an input/output error, reported as "velmora-batch: FILE: MESSAGE" (also
     a run file that cannot be read, or a step it does not hold), or another
     refusal of the system; also --video without ffmpeg on PATH
     (said before the first step) or a film ffmpeg could not encode; a
     sweep: also a point's document that could not be written

Examples:
  $ velmora-batch --steps 2000 --listing coordinates stable.velm
  $ velmora-batch --square --steps 100 --out square-100.velm
  $ velmora-batch --steps 50 --set A1=2 --trajectory t.csv in.velm
  $ velmora-batch --steps 500 --observables q.csv --every 10 in.velm
  $ velmora-batch --steps 300 --trails 300 --png trails.png in.velm
  $ velmora-batch --steps 2000 --every 10 --video film.mp4 in.velm
  $ velmora-batch --sweep points.csv --steps 1000 --summary summary.csv in.velm
  $ velmora-batch --steps 1000 --every 10 --run-file run.h5 in.velm
  $ velmora-batch --from run.h5 --at 500 --out step-500.velm
)";

// Kept apart from kBatchUsage, which is the very text this line points to. It brings its own
// newline, as the synopsis does, so the two can be printed one after the other without anything
// between them.
const char* const kBatchTryHelp = "Try 'velmora-batch --help' for more information.\n";

}  // namespace velmora
