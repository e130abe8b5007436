CQelTSTrigger
{
    tid = "65";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckObjState
            {
                mstate = "255";
                oidx = "-1";
                osh = "255";
                widx = "-1";
            }
        }
    }
}
