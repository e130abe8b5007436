CQelTSTrigger
{
    tid = "37";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSkipCont
            {
                stcid = "255";
                stid = "65535";
                taid = "255";
            }
        }
    }
}
