CQelTSTrigger
{
    tid = "104";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSQuiboMix
            {
            }
        }
    }
}
