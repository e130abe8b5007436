CQelTSTrigger
{
    tid = "23";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActObjState
            {
                mstate = "255";
                oidx = "-1";
                osh_sh = "255";
                osh_uc = "255";
                taid = "255";
                widx = "-1";
            }
        }
    }
}
