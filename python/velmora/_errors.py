"""The exceptions of the velmora module."""


class FloatingPointFault(ArithmeticError):
    """A floating-point fault ended a run of steps.

    ``message`` is the system's message ("Invalid floating point
    operation", "Floating point division by zero" or "Floating point
    overflow"), ``step`` the number of the step that faulted, as
    velmora-batch reports it (``step N: MESSAGE``). The state is left as the
    programs leave it: taons committed before the fault stay committed, the
    Next copies already integrated hold that step's values, and
    ``state.step_count`` is the last completed step. ``step`` is None for a
    fault outside a step (a picture whose projection overflows). ``trajectory`` holds the
    frames recorded before the fault when the fault ended ``Simulation.run``,
    otherwise None.
    """

    def __init__(self, message, step, trajectory=None):
        super().__init__(message, step)
        self.message = message
        self.step = step
        self.trajectory = trajectory

    def __str__(self):
        if self.step is None:
            return self.message
        return f"step {self.step}: {self.message}"


class IoError(OSError):
    """A document could not be read or written.

    ``message`` is the system's message for ``code``, its I/O result code
    (2 "File not found", 5 "File access denied", 100 "Read beyond end of
    file", ...). As with OSError, ``filename`` is the path as given (str or
    bytes) and ``errno`` the operating system's error number behind the
    code, None where there is none (a document shorter than a record);
    ``strerror`` is the message.
    """

    def __init__(self, message, code, errno=None, filename=None):
        super().__init__(message)
        self.message = message
        self.code = code
        self.errno = errno
        self.strerror = message
        self.filename = filename

    def __str__(self):
        return self.message

    def __reduce__(self):
        return (type(self), (self.message, self.code, self.errno, self.filename))
